"""A heavy news-like page, generated into a folder for the page-load benchmark.

The front page holds a few thousand elements (navigation, article cards, a live ticker, a mega
menu, a long footer), links 12 stylesheets and 24 scripts (blocking, deferred and async), shows
40 pictures and embeds 6 frames from a second origin, each with its own stylesheet, script and
pictures. Everything is derived from a fixed seed, so every run loads the same bytes.
"""

import random
import struct
import zlib
from pathlib import Path

SEED = 20240611
STYLESHEETS = 12
RULES_PER_STYLESHEET = 300
SCRIPTS = 24  # a quarter blocking in <head>, the rest split between defer and async
FUNCTIONS_PER_SCRIPT = 120
ARTICLES = 40  # one picture each
TICKER_ITEMS = 300
MENU_ITEMS = 400
FOOTER_LINKS = 200
EMBEDS = 6
PICTURES_PER_EMBED = 3
PHOTO_SIZE = (240, 135)
EMBED_PHOTO_SIZE = (160, 90)

WORDS = (
    "minister council market energy storm league report city harbour election budget court "
    "river festival border research hospital transport school strike season climate museum "
    "vote rescue trade summit rail coast police science farmers union"
).split()


def write_heavy_page(folder: Path, embed_origin: str) -> str:
    """Writes the page and its sub-resources into folder; returns the page's path ("/index.html").

    embed_origin: scheme, host and port that serves the same folder for the embedded frames.
    """
    rng = random.Random(SEED)
    for sub in ("css", "js", "img", "embed"):
        (folder / sub).mkdir(parents=True, exist_ok=True)
    for index in range(STYLESHEETS):
        (folder / "css" / f"style-{index:02}.css").write_text(stylesheet(rng, index))
    for index in range(SCRIPTS):
        (folder / "js" / f"module-{index:02}.js").write_text(script(rng, index))
    for index in range(ARTICLES):
        (folder / "img" / f"photo-{index:02}.png").write_bytes(noise_png(rng, *PHOTO_SIZE))
    for index in range(EMBEDS):
        write_embed(folder / "embed", rng, index)
    (folder / "index.html").write_text(front_page(rng, embed_origin))
    return "/index.html"


def sentence(rng: random.Random, words: int) -> str:
    text = " ".join(rng.choice(WORDS) for _ in range(words))
    return text[0].upper() + text[1:] + "."


def stylesheet(rng: random.Random, index: int) -> str:
    # Mostly rules that match nothing, as in a site-wide bundle, plus some that style the page.
    rules = [
        f".card h2 {{ font-size: {18 + index % 5}px; line-height: 1.{index % 4 + 2}; }}",
        f".ticker li:nth-child({index + 2}n) {{ background: #f{index % 10}f{index % 10}f0; }}",
        f".menu a:hover {{ text-decoration: underline; color: #{index * 20 % 256:02x}3366; }}",
    ]
    for rule in range(RULES_PER_STYLESHEET):
        colour = rng.randrange(0x1000000)
        rules.append(
            f".c{index}-{rule} .x{rng.randrange(50)} > a:not(.y{rule}), #z{index}{rule} span {{ "
            f"color: #{colour:06x}; margin: {rng.randrange(12)}px {rng.randrange(12)}px; "
            f"padding: {rng.randrange(8)}px; border-radius: {rng.randrange(6)}px; }}"
        )
    return "\n".join(rules) + "\n"


def script(rng: random.Random, index: int) -> str:
    # Plenty of code to parse and compile, a little of it run, and some work on the document.
    functions = []
    for number in range(FUNCTIONS_PER_SCRIPT):
        a, b = rng.randrange(1, 97), rng.randrange(1, 89)
        functions.append(
            f"  function f{number}(v) {{ let s = {a}; for (let i = 0; i < {b}; i++) "
            f"{{ s = (s * 31 + v + i) % 1000003; }} return s + '{sentence(rng, 3)}'.length; }}"
        )
    calls = " + ".join(f"f{rng.randrange(FUNCTIONS_PER_SCRIPT)}({n})" for n in range(8))
    return (
        "(function () {\n" + "\n".join(functions) + "\n"
        f"  window.moduleResults = window.moduleResults || [];\n"
        f"  window.moduleResults.push({calls});\n"
        f"  var cards = document.querySelectorAll('.card');\n"
        f"  for (var i = {index % 4}; i < cards.length; i += 4) cards[i].dataset.m{index} = String(i);\n"
        "})();\n"
    )


def noise_png(rng: random.Random, width: int, height: int) -> bytes:
    """An RGB picture of random pixels: it does not compress, so its bytes all travel and decode."""
    rows = b"".join(b"\x00" + rng.randbytes(width * 3) for _ in range(height))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b"")


def write_embed(folder: Path, rng: random.Random, index: int) -> None:
    (folder / f"embed-{index}.css").write_text(stylesheet(rng, 100 + index))
    (folder / f"embed-{index}.js").write_text(script(rng, 100 + index))
    pictures = []
    for number in range(PICTURES_PER_EMBED):
        name = f"embed-{index}-{number}.png"
        (folder / name).write_bytes(noise_png(rng, *EMBED_PHOTO_SIZE))
        pictures.append(f'<img src="{name}" width="{EMBED_PHOTO_SIZE[0]}" height="{EMBED_PHOTO_SIZE[1]}" alt="">')
    (folder / f"embed-{index}.html").write_text(
        "<!doctype html><html><head><meta charset=utf-8>"
        f'<link rel="stylesheet" href="embed-{index}.css"><script src="embed-{index}.js"></script></head>'
        f"<body><div class=card><h2>{sentence(rng, 5)}</h2>{''.join(pictures)}<p>{sentence(rng, 30)}</p></div>"
        "</body></html>\n"
    )


def front_page(rng: random.Random, embed_origin: str) -> str:
    head_scripts = SCRIPTS // 4
    parts = ["<!doctype html><html lang=en><head><meta charset=utf-8><title>The Daily Loopback</title>"]
    parts += [f'<link rel="stylesheet" href="css/style-{i:02}.css">' for i in range(STYLESHEETS)]
    parts += [f'<script src="js/module-{i:02}.js"></script>' for i in range(head_scripts)]
    parts += [
        f'<script src="js/module-{i:02}.js" {"defer" if i % 2 else "async"}></script>'
        for i in range(head_scripts, SCRIPTS)
    ]
    parts.append("</head><body><header><nav class=menu><ul>")
    parts += [f'<li class=menu-item><a href="#m{i}">{rng.choice(WORDS).title()}</a></li>' for i in range(MENU_ITEMS)]
    parts.append("</ul></nav></header><main><section class=front>")
    for i in range(ARTICLES):
        paragraphs = "".join(
            f"<p>{sentence(rng, 25)} <em>{sentence(rng, 4)}</em> <a href='#r{i}-{p}'>{rng.choice(WORDS)}</a> "
            f"<span class=aside>{sentence(rng, 12)}</span> <strong>{rng.choice(WORDS)}</strong></p>"
            for p in range(3)
        )
        tags = "".join(f"<li><a href='#t{rng.randrange(500)}'>{rng.choice(WORDS)}</a></li>" for _ in range(5))
        parts.append(
            f"<article class=card><a href='#a{i}'><img src='img/photo-{i:02}.png' width={PHOTO_SIZE[0]} "
            f"height={PHOTO_SIZE[1]} alt=''></a><h2><a href='#a{i}'>{sentence(rng, 8)}</a></h2>{paragraphs}"
            f"<div class=byline><span>{rng.choice(WORDS).title()} desk</span> <time>{i % 12 + 1} h ago</time></div>"
            f"<ul class=tags>{tags}</ul></article>"
        )
    parts.append("</section><aside><h3>Live</h3><ol class=ticker>")
    parts += [
        f"<li><time>{i // 60:02}:{i % 60:02}</time> <span>{sentence(rng, 10)}</span> <a href='#l{i}'>more</a></li>"
        for i in range(TICKER_ITEMS)
    ]
    parts.append("</ol>")
    parts += [
        f'<iframe src="{embed_origin}/embed/embed-{i}.html" width=320 height=260 title="embed {i}"></iframe>'
        for i in range(EMBEDS)
    ]
    parts += [f"<div class='ad-slot sponsored'><p>{sentence(rng, 12)}</p></div>" for _ in range(4)]
    parts.append("</aside></main><footer><ul>")
    parts += [f"<li><a href='#f{i}'>{sentence(rng, 2)}</a></li>" for i in range(FOOTER_LINKS)]
    parts.append("</ul></footer></body></html>\n")
    return "\n".join(parts)
