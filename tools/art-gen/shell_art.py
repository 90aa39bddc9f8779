#!/usr/bin/env python3
"""Writes assets/shell.json: the shell's stand-in art (title, level menu, popup, episode list,
loading indicator). Every clip the shell's code names is here; the shapes are plain boxes sized so
that taps land where a player would tap, all inside the 800 x 480 stage. Run from anywhere; an
argument writes to that file instead (the freshness test compares it with assets/shell.json)."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "shell.json"

LEVELS = 12
ICONS_PER_PAGE = 6
INTRO_FRAMES = 120  # the intro's own script ends it at 113


def box(w, h, x=0, y=0):
    return {"x": x, "y": y, "w": w, "h": h}


def text(t, size=16, color="#ffffff", align="center"):
    return {"text": t, "size": size, "color": color, "align": align}


# Words drawn over a button's box: art the pointer does not see, so a tap still lands on the button.
def words(t, size=18, color="#ffffff"):
    return text(t, size, color)


def place(symbol, name="", **kw):
    p = {"symbol": symbol}
    if name:
        p["name"] = name
    p.update(kw)
    return p


symbols = {}


def sym(name, **kw):
    symbols[name] = kw


def label_text(name, t, w, h, size=16, color="#ffffff"):
    sym(name, shape=box(w, h), text=text(t, size, color))


# --- the shell's root: frame 1 intro, "Title", "Levels", frame 4 never shown
pages = (LEVELS + ICONS_PER_PAGE - 1) // ICONS_PER_PAGE
sym("Backdrop", shape=box(800, 480), color="#1e2a38")
sym("AppShell", frames=4,
    labels=[{"name": "Title", "frame": 2}, {"name": "Levels", "frame": 3}],
    children=[
        place("Backdrop"),
        place("Symbol1copy7_1", "introMc", frame=1),
        place("TitleText", "titleText", frame=2, x=200, y=120),
        place("Titlecontinue", "Titlecontinue", frame=2, x=330, y=300),
        place("IconPages", "icon_clip1", frame=3, x=40, y=90),
        place("ArrowPrev", "L1", frame=3, x=40, y=400),
        place("ArrowNext", "L2", frame=3, x=280, y=400),
        place("LevelPictures", "icon_clip2", frame=3, x=430, y=90),
        place("PreImage", "pre_img", frame=3, x=500, y=200),
        # in the corner of the band the level leaves free, where it stays while a level plays
        place("InfoText", "txtInfo", frame=3, x=576, y=4),
        # under the picture and no wider than it
        place("dfsgfhj_copy7_17", "rateBtn", frame=3, x=430, y=420),
        place("Symbol287copy_173", "storePageBtn", frame=3, x=548, y=420),
        place("dfsgfhj_copy8_66", "messageBtn", frame=3, x=666, y=420),
    ])

# The intro animation: a bar that grows over its frames.
sym("IntroBar", shape=box(8, 20), color="#e0c060")
sym("Symbol1copy7_1", frames=INTRO_FRAMES, shape=box(800, 480), color="#101820",
    children=[place("IntroBar", first=f, last=f, x=100, y=300, scaleX=f * 600 / 8 / INTRO_FRAMES)
              for f in range(1, INTRO_FRAMES + 1)]
    + [place("IntroTitle", x=200, y=180)])
label_text("IntroTitle", "Wickmoor", 400, 60, 40)
label_text("TitleText", "Wickmoor", 400, 80, 48)
sym("Titlecontinue", shape=box(140, 50), color="#d0a040",
    children=[place("ContinueLabel", x=0, y=12)])
label_text("ContinueLabel", "Start", 140, 26, 18, "#000000")

# Level menu: pages of icons a1..a12, two arrows, the large picture with its child mc. An icon's
# frame 2 marks it as the chosen level: lighter, in a white frame, with a word under its number.
ICON_W, ICON_H, RING = 100, 90, 5
sym("IconChosenFill", shape=box(ICON_W, ICON_H), color="#5a9cc8")
sym("IconRingH", shape=box(ICON_W, RING), color="#ffffff")
sym("IconRingV", shape=box(RING, ICON_H), color="#ffffff")
label_text("IconChosenWord", "chosen", ICON_W, 20, 14)
icon_mark = [place("IconChosenFill", frame=2),
             place("IconRingH", frame=2), place("IconRingH", frame=2, y=ICON_H - RING),
             place("IconRingV", frame=2), place("IconRingV", frame=2, x=ICON_W - RING),
             place("IconChosenWord", frame=2, y=62)]
for n in range(1, LEVELS + 1):
    sym(f"Icon{n}", frames=2, shape=box(ICON_W, ICON_H), color="#3c6e91",
        children=icon_mark + [place(f"IconNumber{n}", x=0, y=30)])
    label_text(f"IconNumber{n}", str(n), ICON_W, 30, 24)
icon_children = []
for n in range(1, LEVELS + 1):
    page = (n - 1) // ICONS_PER_PAGE + 1
    k = (n - 1) % ICONS_PER_PAGE
    icon_children.append(place(f"Icon{n}", f"a{n}", frame=page, x=(k % 3) * 120, y=(k // 3) * 110))
sym("IconPages", frames=pages, shape=None, children=icon_children)
sym("ArrowPrev", shape=box(100, 44), color="#d0a040", label=words("\u25c0 Prev", 16, "#141414"))
sym("ArrowNext", shape=box(100, 44), color="#d0a040", label=words("Next \u25b6", 16, "#141414"))

# Frame n names level n, the one a tap opens, whatever page of icons shows. The picture has an edge
# of its own around the glow, so that the outline of what takes a tap shows on all four sides
# (the glow, drawn over it, would cover the outline's inner half on the right and at the bottom).
PICTURE_EDGE = 4
picture_children = [place("PictureGlow", "mc", x=PICTURE_EDGE, y=PICTURE_EDGE)]
for n in range(1, LEVELS + 1):
    label_text(f"PictureTitle{n}", f"Level {n}", 320, 40, 28)
    label_text(f"PictureHint{n}", f"Tap here to play level {n} \u25b6", 320, 30, 18, "#e8e4d8")
    picture_children += [place(f"PictureTitle{n}", frame=n, x=PICTURE_EDGE + 10, y=PICTURE_EDGE + 120),
                         place(f"PictureHint{n}", frame=n, x=PICTURE_EDGE + 10, y=PICTURE_EDGE + 190)]
sym("PictureGlow", frames=24, shape=box(340, 280), color="#26506e")
sym("LevelPictures", frames=LEVELS, shape=box(340 + 2 * PICTURE_EDGE, 280 + 2 * PICTURE_EDGE), color="#1e2a38",
    children=picture_children)
sym("PreImage", shape=box(200, 60), color="#000000", children=[place("PreImageText", y=18)])
label_text("PreImageText", "Loading...", 200, 24, 18)
sym("InfoText", shape=box(220, 20), text=text("", 12, "#b8c4d0", "right"))

# The rate, store-page and message buttons arm themselves on their first frame.
for cls, caption in (("dfsgfhj_copy7_17", "Rate"), ("Symbol287copy_173", "Store"),
                     ("dfsgfhj_copy8_66", "Message")):
    sym(cls, shape=box(104, 40), color="#5a8f3c", children=[place(cls + "Caption", y=10)])
    label_text(cls + "Caption", caption, 104, 22, 16)

# Pause popup, drawn round its origin (the shell puts the origin at 395.35, 276.85).
sym("popupMc", shape=box(300, 200, -150, -100), color="#202020",
    children=[place("PopupTitle", x=-150, y=-80),
              place("PopupContinue", "continu", x=-130, y=20),
              place("PopupQuit", "quit", x=20, y=20)])
label_text("PopupTitle", "Paused", 300, 30, 24)
sym("PopupContinue", shape=box(110, 50), color="#d0a040", label=words("Continue", 18, "#141414"))
sym("PopupQuit", shape=box(110, 50), color="#9a3030", label=words("Quit", 18, "#f4f1e6"))

# Episode list: page p of mc holds a<p> (intro) and b<p> (ending), frame 2 when offered.
for stem, caption in (("SceneButtonIntro", "Intro"), ("SceneButtonEnding", "Ending")):
    sym(stem, frames=2, shape=box(150, 60), color="#3c6e91", label=words(caption),
        children=[place("SceneButtonLit", frame=2)])
sym("SceneButtonLit", shape=box(150, 8), color="#e0c060")
page_children = []
for p in range(1, LEVELS + 1):
    label_text(f"EpisodeTitle{p}", f"Level {p}", 320, 30, 22)
    page_children += [place(f"EpisodeTitle{p}", frame=p, x=0, y=0),
                      place("SceneButtonIntro", f"a{p}", frame=p, x=0, y=50),
                      place("SceneButtonEnding", f"b{p}", frame=p, x=170, y=50)]
sym("PromoPages", frames=LEVELS, shape=None, children=page_children)
sym("Promoclip", shape=box(700, 400), color="#2a2a40",
    children=[place("PromoPages", "mc", x=190, y=100),
              place("ArrowPrev", "l1", x=40, y=300),
              place("ArrowNext", "l2", x=560, y=300),
              place("CloseButton", "_closeBtn", x=602, y=10)])
sym("CloseButton", shape=box(88, 44), color="#9a3030", label=words("Close", 16, "#f4f1e6"))

# Loading indicator: frame n shows n percent.
sym("LoadBar", shape=box(2, 16), color="#e0c060")
sym("Loadimg", frames=100, shape=box(220, 40), color="#000000",
    children=[place("LoadBar", first=f, last=f, x=10, y=12, scaleX=f) for f in range(1, 101)])

package = {"format": "wickmoor-package", "version": 1, "root": "AppShell", "symbols": symbols,
           "sounds": {}}
OUT.write_text(json.dumps(package, indent=1) + "\n")
print(f"wrote {OUT}")
