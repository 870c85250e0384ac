#!/usr/bin/env python3
"""Draws the pictures of the social posts from the skin's art, into assets/images/open_graph/.

    make_post_pictures.py BUILD        BUILD is a build folder that holds previewClips
"""
import subprocess
import sys
import tempfile
from pathlib import Path

import pack_assets

ASSETS = Path(__file__).resolve().parent.parent / "assets"
WIDTH, HEIGHT = 600, 315
SUBJECT = {"x": 300, "y": 130}
DESIGN_HEIGHT = 1536
SHADOW = {"y": 5, "blur": 12, "alpha": 0.5}

# By game id: its name and a meld that is typical of it.
GAMES = {
    1: ("Gin", "7H 8H 9H 10H"), 2: ("Rummy", "JS QS KS"), 3: ("Rummy 51", "10D JD QD KD AD"),
    4: ("Oklahoma", "AC 2C 3C 4C"), 5: ("Rummy 40", "QC QD QS QH"), 9: ("Burraco", "8S 9S 10S JS QS KS AS"),
    10: ("Canasta", "KC KD KS KH KC KD KH"),
}
RANKS = ["Fish", "Duke", "Jack", "Queen", "King", "Ace", "Joker", "Diamond", "Champion", "Legend"]


def centred(svg, width, **more):
    return {"svg": svg, "w": width, "anchor": [0.5, 0.5], "shadow": SHADOW, **more}


def gilded(prop, box, width):
    return centred("props/gilded", width, **{"with": {"prop": prop, "box": box}})


def fan(meld):
    cards = meld.split()
    step = min(13, 52 / len(cards))
    return [{"y": 300, "rotation": step * (index - (len(cards) - 1) / 2), "children": [
        {"use": "card", "x": -70, "y": -414, "scale": 0.76, "with": {"rank": card[:-1], "suit": card[-1]}}]}
        for index, card in enumerate(cards)]


def stacks(*piles):
    return [{"use": "chipStack", "x": x, "y": 112, "w": 86, "with": {"count": count, "color": f"{{{color}}}"}}
            for x, count, color in piles]


def posts():
    """Each picture's path, ground colour, caption and subject."""
    winnings = stacks((-235, 4, "sapphire"), (-160, 8, "ruby"), (235, 5, "emerald"), (160, 9, "ink"))
    for game, (name, meld) in GAMES.items():
        yield f"games_logo/play_{game}", "feltLight", name, fan(meld)
        yield f"games_logo/win_{game}", "ruby", name, winnings + [gilded("trophy", "-50 -46 100 92", 235)]
    bonuses = [
        stacks((-135, 6, "sapphire"), (135, 8, "emerald"), (-45, 16, "ruby"), (45, 12, "ink")),
        [gilded("chest", "-200 -280 400 300", 310)],
        winnings + [centred("props/gem", 210)],
    ]
    for number, subject in enumerate(bonuses, 1):
        yield f"daily_bonus/daily_bonus{number}", "jokerViolet", "", subject
    for path in sorted((ASSETS / "gifts").glob("*" + pack_assets.SOURCE_SUFFIX)):
        item = pack_assets.read_json(path)["templates"]["Gift_mc"]["with"]["item"]
        yield "gifts/" + path.name.split(".")[0], "nightLight", "", [centred("gifts/" + item, 210)]
    for rank, name in enumerate(RANKS, 1):
        yield "ranks/" + name, "nightLight", "", [centred(f"ranks/{rank}", 220)]
    bursts = [centred("rooms/firework", 150, x=x, y=-20, **{"with": {"color": "{accentLight}"}}) for x in (-200, 200)]
    yield "levels/new_level", "sapphire", "", bursts + [gilded("crown", "-52 -45 104 80", 260)]


def poster(color, caption, subject):
    layers = [
        {"svg": "brand/poster", "with": {"color": f"{{{color}}}"}},
        {**SUBJECT, "children": subject},
        {"use": "wordmarkLine", "w": 270, "x": 20 if caption else 165, "y": 258},
        {"style": "title", "text": caption, "size": 38, "align": "right", "x": 320, "y": 256, "w": 256, "h": 56},
    ]
    # previewClips shows a template as a screen: the design's height fills the picture, around x 0.
    scale = DESIGN_HEIGHT / HEIGHT
    return {"children": [{"x": -WIDTH / 2 * scale, "scale": scale, "children": layers}]}


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__)
    templates = {path: poster(*content) for path, *content in posts()}
    packer = pack_assets.Packer(ASSETS, "any")
    packer.sources.update(templates)
    with tempfile.NamedTemporaryFile() as package:
        for path in templates:
            packer.art.clear()
            Path(package.name).write_bytes(packer.pack([path]))
            picture = ASSETS / "images" / "open_graph" / (path + ".jpg")
            picture.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run([Path(arguments[0]) / "previewClips", picture, path, "--package", package.name,
                            "--size", f"{WIDTH}x{HEIGHT}"], check=True)


if __name__ == "__main__":
    main(sys.argv[1:])
