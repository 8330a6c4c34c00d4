#!/usr/bin/env bash
# Renders the browser's main screens offscreen to PNG for a visual check:
#   scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
# SHOTS="name ..." renders only the pictures named.
# Each picture starts the real program on a fresh profile whose settings are written first,
# with pages served from a local server on 127.0.0.1.
set -euo pipefail
build=${1:-build}
out=${2:-screenshots}
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -p "$work/site"
cat > "$work/site/index.html" <<'HTML'
<!doctype html><meta charset="utf-8"><title>Brindle test page</title>
<body style="font-family:sans-serif;margin:48px;line-height:1.5">
<h1>A page from 127.0.0.1</h1><p>Served by a local server for the screenshots.</p>
<p><a href="two.html">Another page</a></p></body>
HTML
# A page that offers three files at once: one the server does not have, one it sends whole and
# one it starts and then holds, so the downloads screen shows a failed, a complete and a running
# download.
cat > "$work/site/downloads.html" <<'HTML'
<!doctype html><meta charset="utf-8"><title>Files</title><body><script>
["missing.pdf", "report.pdf", "slow/holiday-photos.zip"].forEach(function (name, i) {
  setTimeout(function () { var a = document.createElement("a"); a.href = name; a.download = "";
    document.body.appendChild(a); a.click(); }, 150 * i);
});
</script></body>
HTML
cat > "$work/site/dev.html" <<'HTML'
<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Developer page</title>
<style>body{font-family:sans-serif;margin:48px}</style></head>
<body class="page home"><!-- the hero -->
<h1 id="top">A page from 127.0.0.1</h1><p>Served by a local server for the screenshots.</p>
<ul><li><a href="index.html" title="Home">Back home</a></li><li><img src="logo.png" alt="Logo"></li></ul>
<script>localStorage.setItem("theme", "dark"); document.cookie = "sid=hidden";
var n = 0; setInterval(function () { n++; console.log("tick " + n + " access_token=abc" + n);
  if (n % 3 == 0) console.warn("slow frame " + n); if (n % 4 == 0) console.error("request " + n + " failed"); }, 200);</script>
</body></html>
HTML
# A page whose advertising the built-in host list refuses: three pictures and a script from ad
# hosts, so the site shield counts four.
cat > "$work/site/ads.html" <<'HTML'
<!doctype html><meta charset="utf-8"><title>News with ads</title>
<body style="font-family:sans-serif;margin:48px;line-height:1.5"><h1>Today's news</h1>
<p>An article from 127.0.0.1 between advertisements that never load.</p>
<img src="http://doubleclick.net/banner.png" width="300" height="60">
<img src="http://googlesyndication.com/side.png" width="120" height="240">
<img src="http://googleadservices.com/pixel.gif" width="1" height="1">
<script src="http://pagead2.googlesyndication.com/pagead/show_ads.js"></script></body>
HTML
# Pictures of known sizes for the media finder; the slow page's extra picture keeps a download
# (and so the badge) going while the picture is taken.
python3 - "$work/site" <<'PY'
import struct, sys, zlib
def png(path, w, h, rgb):
    raw = b"".join(b"\0" + bytes(rgb) * w for _ in range(h))
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
for name, w, h, rgb in [("sunset", 640, 400, (214, 122, 88)), ("lake", 1280, 800, (84, 140, 204)),
                        ("forest", 900, 1400, (110, 176, 104)), ("dunes", 1920, 1080, (222, 186, 96)),
                        ("poster", 2400, 1600, (150, 110, 190))]:
    png(f"{sys.argv[1]}/{name}.png", w, h, rgb)
PY
gallery='<img src="sunset.png" width="640" height="400"><img src="lake.png" width="1280" height="800">
<img src="forest.png" width="900" height="1400"><img src="dunes.png" width="1920" height="1080">
<a href="poster.html"><img src="sunset.png?small" width="320" height="200"></a>'
printf '<!doctype html><title>Gallery</title><body>%s</body>' "$gallery" > "$work/site/gallery.html"
printf '<!doctype html><title>Gallery</title><body>%s<img src="slow/panorama.png" width="4000" height="2000"></body>' \
  "$gallery" > "$work/site/gallery-slow.html"
# The gallery whose page keeps itself busy from just after its load, so that the search for its
# pictures waits (and the picker's loading dialog can be seen).
printf '<!doctype html><title>Gallery</title><body>%s<script>addEventListener("load", function () {
  setTimeout(function () { var end = Date.now() + 30000; while (Date.now() < end) {} }, 300) })</script></body>' \
  "$gallery" > "$work/site/gallery-busy.html"
echo '<!doctype html><title>Poster</title><img src="poster.png" width="2400" height="1600">' > "$work/site/poster.html"
# Update manifests: a newer release (with change notes), the same release, and a newer one whose
# archive trickles in slowly so that the download can be seen under way.
python3 - "$work/site" <<'PY'
import hashlib, json, os, sys
site = sys.argv[1]
archive = os.urandom(3 * 1024 * 1024)
def manifest(folder, release):
    os.makedirs(f"{site}/{folder}/downloads", exist_ok=True)
    with open(f"{site}/{folder}/downloads/version.json", "w") as out:
        json.dump({"linux": release, "windows": release}, out)
newer = {"version": "2.1.0", "label": "Brindle 2.1.0", "file": "brindle-2.1.0-linux.tar.gz",
         "sizeBytes": len(archive), "sha256": hashlib.sha256(archive).hexdigest(),
         "changelog": ["[feature] Tabs can be grouped by site", "[improvement] Faster start-up on a cold cache",
                       "[bugfix] The address field keeps its text after a crash", "Updated translations"]}
manifest("upd-new", newer)
with open(f"{site}/upd-new/downloads/brindle-2.1.0-linux.tar.gz", "wb") as out:
    out.write(archive)
manifest("upd-current", {"version": "2.0.3", "file": "brindle-2.0.3-linux.tar.gz", "sizeBytes": 1,
                         "sha256": "0" * 64})
manifest("upd-slow", dict(newer, file="slow-2.1.0-linux.tar.gz", sizeBytes=48 * 1024 * 1024))
PY
head -c 1572864 /dev/zero > "$work/site/report.pdf"
# The site's icon (the browser's own artwork), which the engine fetches for every page.
cp "$top/assets/branding/app_icon_light.png" "$work/site/favicon.ico"
# A one-page PDF, for the engine's viewer in the tab.
python3 - "$work/site/leaflet.pdf" <<'PY'
import sys
text = b"BT /F1 28 Tf 72 720 Td (A PDF shown in the tab) Tj ET"
objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
           b"<< /Length %d >>\nstream\n" % len(text) + text + b"\nendstream",
           b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
out = bytearray(b"%PDF-1.4\n")
offsets = []
for number, body in enumerate(objects, 1):
    offsets.append(len(out))
    out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(sys.argv[1], "wb").write(out)
PY
# A page that starts one download by itself, for the toast that says so.
echo '<!doctype html><title>One file</title><body><a id="get" href="report.pdf" download>report.pdf</a><script>
setTimeout(function () { document.getElementById("get").click(); }, 300);</script></body>' > "$work/site/get.html"
# The locale endpoint's index, offering one language (served by the same server).
mkdir -p "$work/site/l10n"
echo '{"locales": [{"locale": "de", "name": "Deutsch", "url": "/l10n/de.brl10n"}]}' > "$work/site/l10n/index.json"
cp "$top/assets/l10n/de.brl10n" "$work/site/l10n/"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 - "$port" "$work/site" >/dev/null 2>&1 <<'PY' &
import functools, http.server, sys, time
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if not (self.path.startswith("/slow/") or "/slow-" in self.path):
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", "application/zip")
        self.send_header("Content-Length", str(48 * 1024 * 1024))
        self.end_headers()
        self.wfile.write(b"\0" * (18 * 1024 * 1024))
        self.wfile.flush()
        time.sleep(60)
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])),
    functools.partial(Handler, directory=sys.argv[2])).serve_forever()
PY
server=$!
until python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null; do sleep 0.1; done

# shot NAME "key=value ..." [ADDRESS] [KEYS pressed before the picture] [SQL run on the profile first]
wanted() { [ -z "${SHOTS:-}" ] || [[ " $SHOTS " == *" $1 "* ]]; }

shot() {
  local name=$1 settings=$2 address=${3:-} keys=${4:-} sql=${5:-}
  wanted "$name" || return 0
  local profile="$work/profile-$name"
  mkdir -p "$profile"
  # A first start creates the database; the settings go in before the real run.
  QTWEBENGINE_DISABLE_SANDBOX=1 "$top/$build/brindle" -platform offscreen --profile "$profile" \
    --screenshot "$work/warmup.png" >/dev/null 2>&1
  for pair in $settings; do
    sqlite3 "$profile/brindlebrowser.db" "INSERT OR REPLACE INTO settings VALUES ('${pair%%=*}', '${pair#*=}')"
  done
  if [ -n "$sql" ]; then sqlite3 "$profile/brindlebrowser.db" "$sql"; fi
  QTWEBENGINE_DISABLE_SANDBOX=1 "$top/$build/brindle" -platform offscreen --profile "$profile" \
    --screenshot "$out/$name.png" --screenshot-delay 2500 ${keys:+--screenshot-keys "$keys"} $address >/dev/null 2>&1
  echo "$out/$name.png"
}

page="http://127.0.0.1:$port/"
shot home-light "theme_mode=light wallpaper_selection=dawn"
shot home-dark "theme_mode=dark wallpaper_selection=aurora"
shot page-horizontal-tabs "tab_layout=horizontal" "$page"
shot page-rail-collapsed "tab_layout=vertical vertical_tabs_pinned=0" "$page"
shot page-rail-pinned "tab_layout=vertical vertical_tabs_pinned=1" "$page"
shot page-dark "theme_mode=dark tab_layout=horizontal" "$page"
shot error-panel "tab_layout=horizontal" "http://127.0.0.1:9/"
shot menu-open "tab_layout=horizontal" "$page" "Alt+F"
shot menu-open-home "theme_mode=dark tab_layout=horizontal" "" "Alt+F"
# Typing into the address field after a visit: the history suggestions drop down.
shot history-suggestions "tab_layout=horizontal" "$page" "Ctrl+L 1 2 7"
# Find in page, the zoom indicator after two steps in, and Ctrl+P's save dialog offering the PDF
# (keys do not reach the dialog Qt draws itself offscreen, so the toast after it is not pictured).
shot find-bar "tab_layout=horizontal" "$page" "Ctrl+F wait:300 p a g e wait:400 Return wait:300"
shot zoom-indicator "tab_layout=horizontal" "$page" "Ctrl++ Ctrl++ wait:300"
shot print-pdf-toast "tab_layout=horizontal" "$page" "Ctrl+P wait:800"
# The downloads screen, empty, then with a failed, a complete and a running download.
shot downloads-empty "tab_layout=horizontal" "" "Ctrl+J"
shot downloads "tab_layout=horizontal" "${page}downloads.html" "Ctrl+J"
# The desktop settings panel, light and dark.
shot settings "tab_layout=vertical" "$page" "Ctrl+,"
shot settings-dark "theme_mode=dark tab_layout=horizontal" "" "Ctrl+,"
# The file dialog of the settings' import row (drawn by Qt itself where the desktop has none).
shot import-dialog "tab_layout=horizontal" "" "Ctrl+, wait:300 click:importRow wait:800"
# The wallpaper picker in the settings, and the home over a chosen wallpaper (the local server has
# no wallpaper manifest, so the bundled pictures are the catalogue).
shot wallpaper-picker "tab_layout=horizontal wallpaper_selection=dusk" "--service-base http://127.0.0.1:$port/" "Ctrl+, wait:600"
shot home-wallpaper "tab_layout=horizontal wallpaper_selection=dawn" "--service-base http://127.0.0.1:$port/"
# The block list page, reached from its row in the settings.
shot blocklist "tab_layout=horizontal" "" "Ctrl+, wait:300 click:blacklistRow" \
  "INSERT INTO popup_blacklist (host, pattern, created_at) VALUES ('ads.example', 'https://ads.example/pop?id=7', 1), ('spam.example', NULL, 2)"
# The filter lists page, reached from its row in the settings, with two lists.
filter_lists="INSERT INTO filter_lists (id, title, url, update_interval_ms, last_updated, rule_count, from_index, added_at) VALUES ('brindle-basics', 'Brindle basics', 'https://service.example/filters/brindle-basics.txt', 345600000, CAST(strftime('%s','now','-2 hours') AS INTEGER) * 1000, 9, 1, 1), ('user-easylist', 'easylist.txt', 'https://lists.example/easylist.txt', 345600000, CAST(strftime('%s','now','-1 day') AS INTEGER) * 1000, 71245, 0, 2)"
shot filter-lists "tab_layout=horizontal" "" "Ctrl+, wait:300 click:filterListsRow" "$filter_lists"
# The languages page, reached from its row in the settings,
# and the home and menu in German.
# (The "address" word also points the program at the local locale endpoint.)
shot languages "tab_layout=horizontal" "--service-base http://127.0.0.1:$port/" "Ctrl+, wait:300 click:languagesRow"
shot home-german "locale=de tab_layout=horizontal" "" "Alt+F"
# The menu's fourth row is "Page images"; Ctrl+A selects all and Ctrl+S downloads them.
shot media-picker-images "tab_layout=horizontal" "${page}gallery.html" "Alt+F Down Down Down Return"
shot media-picker-linked "tab_layout=horizontal theme_mode=dark" "${page}gallery.html" "Alt+F Down Down Down Return Ctrl+]"
# The site shield's panel over a page whose ads were refused, and its card in the phone menu.
shot site-shield "tab_layout=horizontal" "${page}ads.html" "click:siteShieldButton wait:400"
shot site-shield-dark "theme_mode=dark tab_layout=horizontal" "${page}ads.html" "click:siteShieldButton wait:400"
shot media-picker-loading "tab_layout=horizontal" "${page}gallery-busy.html" "Alt+F Down Down Down Return wait:600"
# The quick image panel narrows the page beside it; pinned, it takes the window's height.
shot quick-images "tab_layout=horizontal" "${page}gallery.html" "click:quickImagesButton wait:2500"
shot quick-images-pinned-dark "tab_layout=horizontal theme_mode=dark quick_image_pinned=1" "${page}gallery.html" \
  "click:quickImagesButton wait:2500"
shot download-badge "tab_layout=horizontal" "${page}gallery-slow.html" "Alt+F Down Down Down Return wait:800 Ctrl+A Ctrl+S"
shot download-queue "tab_layout=horizontal" "${page}gallery-slow.html" \
  "Alt+F Down Down Down Return wait:800 Ctrl+A Ctrl+S wait:300 click:downloadBadge wait:600"
# The update screen opens from the settings' last row and checks at once.
shot update-available "tab_layout=horizontal" "--service-base http://127.0.0.1:$port/upd-new/" \
  "Ctrl+, wait:300 click:updatesRow wait:1500"
shot update-current "tab_layout=horizontal" "--service-base http://127.0.0.1:$port/upd-current/" \
  "Ctrl+, wait:300 click:updatesRow wait:1500"
shot update-downloading "tab_layout=horizontal theme_mode=dark" "--service-base http://127.0.0.1:$port/upd-slow/" \
  "Ctrl+, wait:300 click:updatesRow wait:1500 click:downloadButton wait:2000"
# Ctrl+U opens the source, F12 the elements; Ctrl+] steps to the next tab of the panel.
# The phone layout (below 640 pixels), the tabs sheet and the history screen.
phone="--window-size 430x860"
# The phone settings page, opened from the home board's settings glyph, and its end.
shot settings-phone "theme_mode=light" "$phone" "click:phoneHomeSettings wait:600"
shot filter-lists-phone "theme_mode=light wallpaper_enabled=0" "$phone" \
  "click:phoneHomeSettings wait:600 click:filterListsRow wait:400" "$filter_lists"
shot settings-phone-footer "theme_mode=light wallpaper_enabled=0 tab_layout=horizontal" "$phone" \
  "click:phoneHomeSettings wait:600 click:settingsFooter wait:300"
# Five visits over the last nine days, for the home board and the history screen.
visits="DELETE FROM history; INSERT INTO history (url, title, visited_at) VALUES ('https://www.wikipedia.org/', 'Wikipedia, the free encyclopedia', CAST(strftime('%s','now','-3 hours') AS INTEGER) * 1000), ('https://news.example.org/today', 'Morning headlines', CAST(strftime('%s','now','-20 minutes') AS INTEGER) * 1000), ('https://docs.qt.io/qt-6/qtquick-index.html', 'Qt Quick | Qt 6', CAST(strftime('%s','now','-1 day') AS INTEGER) * 1000), ('https://duckduckgo.com/?q=brindle', 'brindle at DuckDuckGo', CAST(strftime('%s','now','-1 day','-2 hours') AS INTEGER) * 1000), ('http://192.168.1.1/', '', CAST(strftime('%s','now','-9 days') AS INTEGER) * 1000)"
shot phone-home "theme_mode=light" "$phone" "" "$visits"
shot phone-home-dark "theme_mode=dark" "$phone" "" "$visits"
shot phone-page "theme_mode=light" "$phone $page"
shot phone-menu "theme_mode=light" "$phone $page" "click:phoneMenuButton wait:400"
shot site-shield-phone "theme_mode=light" "$phone ${page}ads.html" "click:phoneMenuButton wait:400"
shot phone-find "theme_mode=light" "$phone $page" "Ctrl+F wait:300 p a g e wait:400"
shot tabs-sheet-list "tab_layout=horizontal tabs_sheet_layout=list" "$page" "Ctrl+T wait:300 Ctrl+Shift+A wait:400"
# Thirty restored tabs, the last one active: in the horizontal strip it and the "+" stay in view,
# in the pinned rail it is scrolled into view.
thirty_tabs="DELETE FROM tabs; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) INSERT INTO tabs (url, title, last_active, asleep, is_active) SELECT '${page}?tab=' || i, 'Tab ' || i, CAST(strftime('%s','now') AS INTEGER) * 1000, 0, i = 30 FROM n"
shot tabs-many "tab_layout=horizontal restore_last_session=1" "" "" "$thirty_tabs"
shot tabs-many-rail "tab_layout=vertical vertical_tabs_pinned=1 restore_last_session=1" "" "" "$thirty_tabs"
shot tabs-sheet-grid "tab_layout=horizontal tabs_sheet_layout=grid2" "$phone $page" \
  "Ctrl+T wait:300 click:phoneTabsButton wait:400"
# A private window beside the main one (the picture is of it): its home with the note and no
# recent sites, a page in the dark theme, and the phone layout; the main window has visits.
shot private-home "tab_layout=horizontal theme_mode=light" "--private" "" "$visits"
shot private-page "tab_layout=horizontal theme_mode=dark" "--private $page"
shot private-phone "theme_mode=light" "$phone --private" "" "$visits"
shot private-phone-dark "theme_mode=dark" "$phone --private $page"
shot history "tab_layout=horizontal" "" "Ctrl+H wait:300" "$visits"
shot history-dark "theme_mode=dark tab_layout=horizontal" "" "Ctrl+H wait:300" "$visits"
# The search field keeping the entries that hold "qt", and the clearing's time ranges.
shot history-search "tab_layout=horizontal" "" "Ctrl+H wait:300 click:historySearchField q t wait:400" "$visits"
shot history-search-phone "theme_mode=dark" "$phone" "Ctrl+H wait:300 click:historySearchField q t wait:400" "$visits"
shot history-clear-range "tab_layout=horizontal" "" \
  "Ctrl+H wait:300 click:historyClearButton wait:400 click:historyRange_today wait:300" "$visits"
shot history-clear-range-phone "theme_mode=light" "$phone" \
  "Ctrl+H wait:300 click:historyClearButton wait:400 click:historyRange_week wait:300" "$visits"
# The page's icon in the tab strip, the rail and the history (the visit of the page shown).
shot tabs-favicons "tab_layout=horizontal" "$page" "Ctrl+T wait:300 Ctrl+Tab wait:500"
shot tabs-favicons-rail "tab_layout=vertical vertical_tabs_pinned=1" "$page" "wait:500"
shot history-favicons "tab_layout=horizontal" "$page" "wait:500 Ctrl+H wait:400"
# A PDF link shown in the tab by the engine's viewer.
shot pdf-viewer "tab_layout=horizontal" "${page}leaflet.pdf" "wait:800"
# A download started by the page: the toast with its file name and the button to the downloads.
shot download-started "tab_layout=horizontal" "${page}get.html" "wait:300"
shot download-started-phone "theme_mode=dark" "$phone ${page}get.html" "wait:300"

# The passwords screen: without a key store service (as here) the vault asks for a master password.
shot passwords-locked "tab_layout=horizontal" "" "Ctrl+Shift+P wait:1500"
# Saving a login, choosing one and the passwords screen need a secure page and a key store: the
# saved-logins test signs in on its own HTTPS server with a key store of its own, and keeps
# pictures of those three moments.
# Pictures that an app test keeps of moments only its own servers and clicks can bring about
# (BRINDLE_SCREENSHOT_DIR): the test runs once when any of the named pictures is wanted.
test_shots() {
  local test=$1; shift
  local picture
  for picture in "$@"; do
    if wanted "$picture"; then
      BRINDLE_SCREENSHOT_DIR="$(cd "$out" && pwd)" QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
        "$top/$build/tests/app/$test" >/dev/null 2>&1 || true
      for picture in "$@"; do echo "$out/$picture.png"; done
      return 0
    fi
  done
}

# Saving a login, choosing one and the passwords screen need a secure page and a key store: the
# saved-logins test signs in on its own HTTPS server with a key store of its own.
test_shots test_saved_logins save-password choose-login passwords
# What pages ask of the user: script dialogs, the leave-page question, a site's sign-in, an
# untrusted certificate and full screen (the HTTPS and sign-in servers), desktop and phone.
test_shots test_page_requests dialog-confirm dialog-prompt dialog-leave sign-in certificate-error fullscreen-hint \
  phone-dialog-confirm
# A site's request for a feature and the settings page of remembered answers, desktop light and
# phone dark (its sites ask from loopback servers).
test_shots test_site_permissions permission-prompt site-permissions phone-permission-prompt phone-site-permissions
# The page's own menu on a link and on an image, and the phone layout's sheet.
test_shots test_page_menu page-menu-link page-menu-image phone-page-menu

shot devtools-source "tab_layout=horizontal" "${page}dev.html" "Ctrl+U"
shot devtools-source-dark "theme_mode=dark tab_layout=horizontal" "${page}dev.html" "Ctrl+U"
shot devtools-elements "tab_layout=horizontal" "${page}dev.html" "F12 Return"
shot devtools-console "tab_layout=horizontal" "${page}dev.html" "F12 Ctrl+]"
shot devtools-evaluate "tab_layout=horizontal" "${page}dev.html" "Ctrl+U Ctrl+[ Ctrl+Return Tab Tab Return"
