#!/usr/bin/env python3
"""Writes the stand-in intro and ending scenes of the twelve levels into store/Promo/:
QZ_intro_<n>.json and QZ_endcon_<n>.json. Each root holds the animation ep1_intro, which holds
the skip button promoskipbtn; the shell arms the button on frame 101 and ends the scene on the
last frame."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "store" / "Promo"
LEVELS = 12
FRAMES = 120


def scene(level, kind):
    caption = f"Level {level}: {'the way in' if kind == 'intro' else 'the way out'}"
    return {
        "format": "wickmoor-package",
        "version": 1,
        "root": "Scene",
        "symbols": {
            "Scene": {"shape": None, "children": [{"symbol": "Ep1Intro", "name": "ep1_intro"}]},
            "Ep1Intro": {
                "frames": FRAMES,
                "shape": {"x": 0, "y": 0, "w": 800, "h": 400},
                "color": "#102030" if kind == "intro" else "#302010",
                "children": [
                    {"symbol": "Caption", "name": "caption", "x": 100, "y": 150},
                    {"symbol": "SkipButton", "name": "promoskipbtn", "x": 680, "y": 340},
                ],
            },
            "Caption": {"shape": {"x": 0, "y": 0, "w": 600, "h": 50},
                        "text": {"text": caption, "size": 30, "color": "#ffffff",
                                 "align": "center"}},
            "SkipButton": {"shape": {"x": 0, "y": 0, "w": 100, "h": 44}, "color": "#d0a040",
                           "label": {"text": "Skip \u25b6", "size": 18, "color": "#141414",
                                     "align": "center"}},
        },
        "sounds": {},
    }


OUT.mkdir(parents=True, exist_ok=True)
for n in range(1, LEVELS + 1):
    for kind, stem in (("intro", "QZ_intro_"), ("ending", "QZ_endcon_")):
        path = OUT / f"{stem}{n}.json"
        path.write_text(json.dumps(scene(n, kind), indent=1) + "\n")
print(f"wrote {2 * LEVELS} scenes into {OUT.relative_to(ROOT)}")
