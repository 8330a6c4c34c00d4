#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and running Brindle need.
# Idempotent: packages already present are skipped, so repeated `make` runs stay fast.
#   scripts/install-deps.sh --runtime   prints (comma-separated) what the installed program loads
#                                       at run time beyond the libraries it links: the Debian
#                                       package's Depends name these (cmake/Install.cmake).
set -euo pipefail

# The QML modules the program imports (and what QtQuick.Dialogs' own file dialog and the web
# engine's fallback dialogs import), the platform plugins that give it a window and xdg-settings
# (the default-browser request starts it). Nothing links them, so no library lookup finds them.
RUNTIME_PACKAGES=(
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qml6-module-qtwebengine qml6-module-qtwebchannel
  # the web engine's own dialogs, for what a page asks that the browser has no dialog of its own for
  qml6-module-qtwebengine-controlsdelegates
  qt6-qpa-plugins xdg-utils
)
if [ "${1:-}" = "--runtime" ]; then
  (IFS=,; echo "${RUNTIME_PACKAGES[*]}")
  exit 0
fi

PACKAGES=(
  "${RUNTIME_PACKAGES[@]}"
  # toolchain
  g++ cmake ninja-build pkg-config make
  # the C++ layout check (scripts/check-format.sh)
  clang-format
  # Qt 6 core, Quick and WebEngine
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-shadertools-dev
  qml6-module-qtquick-layouts qml6-module-qt5compat-graphicaleffects qml6-module-qttest
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
  # tests read back the text of the PDFs the browser prints
  qt6-pdf-dev
  qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev libglx-dev libegl-dev
  # storage, formats, crypto, async, keychain
  libsqlitecpp-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libssl-dev openssl
  qcoro-qt6-dev qtkeychain-qt6-dev
  # plural rules of the interface languages
  libicu-dev
  # the updater program unpacks release archives with libarchive
  libarchive-dev
  # the install check validates the desktop file and the AppStream metadata; cpack's Debian
  # package finds its library dependencies with dpkg-shlibdeps (dpkg-dev)
  desktop-file-utils appstream dpkg-dev
  # registrable domains (the public suffix list) for filter lists' third-party rules
  libpsl-dev publicsuffix
  # tests, benchmarks (tidy and curl are peer tools they compare against) and fuzzing (clang's libFuzzer)
  libcpp-httplib-dev libbenchmark-dev python3 tidy curl clang libclang-rt-14-dev
  # EasyList and EasyPrivacy for the filter-list benchmark (in the extension's assets/thirdparties/)
  webext-ublock-origin-chromium
  # fonts and icons embedded at build time
  fonts-roboto-unhinted fonts-material-design-icons-iconfont
  # the session bus that tells when the desktop locks (its test starts a private one)
  dbus-daemon
  # the offscreen web engine needs these at run time
  libnss3 fontconfig
  # a real X server and keyboard for the keyboard test and the start-up benchmark's X runs
  xvfb xauth xdotool
  # the OpenGL driver that draws on the processor, as programs under Xvfb have no other
  libgl1-mesa-dri
)

# The benchmarks also run js-beautify under Node.js; a machine that already has a node keeps it.
if ! command -v node >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
