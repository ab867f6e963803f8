#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_play from the readable scripts below.

Usage: python3 fuzz/play_seeds.py            (rewrites fuzz/corpus/fuzz_play/NAME for every seed)

A script is one command a line, in the words of td-host's scripts; the byte code they turn into is
described at the top of fuzz/fuzz_play.cpp. A point is "X Y" in design points (the grid cell
holding it is used) or "item K" (the K-th visible, enabled menu item of the running scene).

    frames N | wait SECONDS | tap P | down F P | move F P | up F P | cancel F | drag F P P
    key back | key menu | background | foreground | surface | purchase RESULT | clock N

Add a seed by adding an entry to SEEDS and running the script; keep each one short. The corpus files
named found_NAME are inputs the fuzzer found a fault with, kept as they are; this script leaves them.
"""
import os
import sys

OPS = {"frame": 0, "frames": 1, "tap": 2, "down": 3, "move": 4, "up": 5, "cancel": 6, "back": 7, "menu": 8,
       "background": 9, "foreground": 10, "surface": 11, "purchase": 12, "drag": 13, "clock": 14, "wait": 15}

# Design points of the screens' buttons.
MAIN_START, MAIN_OPTIONS, MAIN_REVIEW = "240 140", "240 90", "240 40"
CLOSE = "20 300"
SLOT1, SLOT2, SLOT3 = "80 150", "240 150", "400 150"
MAP_CLASSIC, MAP_ENDLESS, MAP_SHOP, MAP_GETMORE, MAP_SKILL = "150 22", "330 22", "440 300", "360 300", "60 100"
# The item and skill screens.
BAG_CELL0, BAG_NEXT = "115 235", "442 27"
DIALOG_FIRST, DIALOG_SECOND = "175 115", "305 115"
TO_EQUIP, TO_INVENTORY, EQUIP_SLOT0, EQUIP_KIND2 = "45 177", "45 216", "167 220", "438 185"
SKILL_ESTATES, SKILL_BUTTON = "65 240", "390 40"
TO_MAP = f"frames 3\ntap {MAIN_START}\nframes 2\ntap {SLOT1}\nframes 2\n"
# The battle: the control bar's buttons from cell (0, 0) on, the spell bar's from cell (9, 0) on.
BAR = ["20 20", "60 20", "100 20", "140 20"]
SPELLS = ["380 20", "420 20", "460 20"]
TO_BATTLE = TO_MAP + f"tap {MAP_CLASSIC}\nframes 10\ntap 240 160\nframes 2\n"
# The campaign screens: the options dialog's marks and "ok", the boxes' two buttons, the map's
# carousel row and difficulty buttons.
MUSIC_MARK, SOUND_MARK, OPTIONS_OK = "334 202", "334 152", "240 82"
BOX_OK, BOX_CANCEL, REVIEW_OK, REVIEW_CANCEL = "175 82", "305 82", "175 92", "305 92"
CAROUSEL, CAROUSEL_LEFT, CAROUSEL_RIGHT = "240 165", "100 165", "380 165"
MAP_NORMAL, MAP_NIGHTMARE, MAP_HELL = "160 58", "240 58", "320 58"

SEEDS = {
    "battle_deploy_and_pop_up": TO_BATTLE + "".join(f"drag 0 {p} {x} 180\nframes 2\n" for p, x in zip(BAR, (140, 220, 300, 380)))
                                + "wait 3\ntap 140 180\nframes 2\ntap 180 180\ntap 100 180\ntap 140 220\nframes 2\n"
                                + "".join(f"drag 0 {p} 260 140\nframes 1\n" for p in SPELLS) + "wait 8\n",
    "battle_two_fingers_drag": TO_BATTLE + f"down 0 {BAR[0]}\ndown 1 {BAR[1]}\nmove 0 200 200\nmove 1 280 200\n"
                               "up 1 280 200\nup 0 200 200\nframes 2\ndown 2 260 200\nmove 2 100 100\ncancel 2\n"
                               "wait 4\n",
    "battle_pause_and_background": TO_BATTLE + "background\nframes 2\nforeground\nframes 2\ntap 240 160\n"
                                   "key back\nframes 40\ntap item 0\nframes 40\ntap item 1\nframes 40\n",
    "battle_endless_long": TO_MAP + f"tap {MAP_ENDLESS}\nframes 10\ntap 240 160\n"
                           + f"drag 0 {BAR[0]} 200 180\ndrag 0 {BAR[1]} 240 220\nwait 16\nwait 16\n",
    "options_dialog": f"frames 3\ntap {MAIN_OPTIONS}\nframes 10\ntap {MUSIC_MARK}\nwait 1\ntap {MUSIC_MARK}\n"
                      f"tap {SOUND_MARK}\ntap {OPTIONS_OK}\nwait 1\ntap {MAIN_OPTIONS}\nwait 1\ntap {SOUND_MARK}\n"
                      f"tap {MAIN_OPTIONS}\nkey back\n",
    "slot_delete": TO_MAP + f"key back\nframes 2\ntap item 2\nwait 1\ntap {BOX_CANCEL}\nwait 1\ntap item 2\n"
                   f"tap item 2\nwait 1\ntap {BOX_OK}\nkey back\nframes 2\ntap {SLOT1}\nframes 2\n",
    "map_carousel": TO_MAP + f"drag 0 {CAROUSEL} {CAROUSEL_LEFT}\ndrag 0 {CAROUSEL} {CAROUSEL_RIGHT}\n"
                    f"down 0 {CAROUSEL}\nmove 0 {CAROUSEL_LEFT}\ncancel 0\ntap {MAP_NORMAL}\ntap {MAP_NIGHTMARE}\n"
                    f"tap {MAP_HELL}\ntap {MAP_ENDLESS}\ntap {MAP_CLASSIC}\nframes 2\n",
    "map_review": TO_MAP + f"clock 1\ntap {MAP_SHOP}\nframes 2\ntap {CLOSE}\nframes 2\ntap {MAP_CLASSIC}\nwait 1\n"
                  f"tap {REVIEW_OK}\nwait 1\ntap {MAP_GETMORE}\nframes 2\nkey back\nframes 2\nkey back\nframes 2\n",
    "map_two_codes": TO_MAP + f"tap {MAP_CLASSIC}\nkey back\nframes 2\nkey back\nframes 2\ntap {SLOT1}\n"
                     f"tap {CLOSE}\nkey back\nframes 2\n",
    "boot": "frames 3\n",
    "main_keys": "frames 3\nkey menu\nkey back\nframes 1\n",
    "main_buttons": f"frames 3\ntap {MAIN_OPTIONS}\ntap {MAIN_REVIEW}\nframes 2\ntap {MAIN_START}\nframes 2\n",
    "slots_close": f"frames 3\ntap {MAIN_START}\nframes 2\ntap {CLOSE}\nframes 2\n",
    "slots_each": "".join(f"frames 3\ntap {MAIN_START}\nframes 2\ntap {s}\nframes 2\nkey back\nframes 2\nkey back\n"
                         for s in (SLOT1, SLOT2, SLOT3)),
    "map_battle_classic": TO_MAP + f"tap {MAP_CLASSIC}\nframes 30\nkey back\nframes 5\n",
    "map_battle_endless": TO_MAP + f"tap {MAP_ENDLESS}\nframes 30\ndrag 0 100 20 200 200\nframes 5\n",
    "map_shop_round": TO_MAP + f"tap {MAP_SHOP}\nframes 2\ntap item 1\nframes 2\ntap item 2\nframes 2\n"
                      f"tap item 3\nframes 2\ntap {CLOSE}\nframes 2\n",
    "map_skill_store": TO_MAP + f"tap {MAP_SKILL}\nframes 2\ntap item 1\nframes 2\npurchase 0\nkey back\nframes 2\n"
                       "key back\nframes 2\n",
    "map_store_purchases": TO_MAP + f"tap {MAP_GETMORE}\nframes 2\ntap item 1\npurchase 0\nframes 2\ntap item 2\n"
                           "purchase 1\nframes 2\ntap item 0\nframes 2\n",
    "two_backs_one_frame": TO_MAP + "key back\nkey back\nframes 2\nkey back\nkey back\nframes 2\n",
    "store_pushed_then_back": TO_MAP + f"tap {MAP_GETMORE}\nkey back\nframes 2\ntap {MAP_SKILL}\nkey back\nkey back\n"
                              "frames 2\n",
    "background_foreground": TO_MAP + "background\nframes 3\nforeground\nframes 2\nbackground\nsurface\nforeground\n"
                             f"tap {MAP_CLASSIC}\nframes 20\nbackground\nforeground\ntap 240 160\nframes 5\n",
    "surface_on_every_screen": f"surface\nframes 3\nsurface\ntap {MAIN_START}\nframes 2\nsurface\ntap {SLOT2}\n"
                               "frames 2\nsurface\nframes 1\n",
    "fingers": TO_MAP + f"down 0 {MAP_SHOP}\ndown 1 {MAP_SKILL}\nmove 0 {MAP_SKILL}\nup 1 {MAP_SKILL}\n"
               f"up 0 {MAP_SKILL}\nframes 2\ndown 2 item 0\ncancel 2\nframes 1\n",
    "play_time_far_future": TO_MAP + "clock 255\ntap item 0\nframes 2\ntap item 0\nframes 2\nclock 200\nbackground\n"
                            "foreground\nframes 2\n",
    "long_battle": TO_MAP + f"tap {MAP_CLASSIC}\nwait 15\ntap 240 160\nwait 15\n",
    "store_drag_rows": TO_MAP + f"tap {MAP_GETMORE}\nframes 2\ndrag 0 200 220 200 300\ndown 0 200 220\ndown 1 200 40\n"
                       "move 0 200 120\nup 1 200 40\nmove 0 200 300\ncancel 0\ntap 240 40\ntap 200 300\nframes 1\n"
                       "key back\nframes 2\n",
    "store_every_row": TO_MAP + f"tap {MAP_GETMORE}\nframes 2\n"
                       + "".join(f"tap 410 {300 - 40 * k}\npurchase 0\npurchase 0\nframes 1\n" for k in range(6))
                       + f"tap {CLOSE}\nframes 2\ntap {MAP_GETMORE}\nframes 2\ntap 410 300\npurchase 1\nkey back\nframes 2\n",
    "store_answer_after_close": TO_MAP + f"tap {MAP_GETMORE}\nframes 2\ntap item 2\ntap item 2\nkey back\nframes 2\n"
                                f"purchase 0\npurchase 0\npurchase 0\ntap {MAP_SKILL}\nframes 2\nbackground\npurchase 0\n"
                                "foreground\nframes 2\n",
    # A pack asked for, its slot deleted before the answer, the answer, then the game made in that slot
    # asks and is answered in its turn.
    "store_answer_after_delete": TO_MAP + f"tap {MAP_GETMORE}\nframes 2\ntap 410 260\nkey back\nframes 2\nkey back\n"
                                 f"frames 2\ntap 120 75\nwait 1\ntap {BOX_OK}\nwait 1\npurchase 0\nframes 2\n"
                                 f"tap {SLOT1}\nframes 2\ntap {MAP_GETMORE}\nframes 2\ntap 410 220\npurchase 0\n"
                                 "key back\nframes 2\n",
    "shop_dialogs": TO_MAP + f"tap {MAP_SHOP}\nframes 2\ntap {BAG_CELL0}\ntap {DIALOG_SECOND}\ntap {BAG_CELL0}\n"
                    f"tap {BAG_CELL0}\ntap {DIALOG_FIRST}\nframes 2\npurchase 0\nkey back\nframes 2\n"
                    f"tap {BAG_CELL0}\ntap {DIALOG_FIRST}\nframes 2\ntap {BAG_NEXT}\ntap {CLOSE}\nframes 2\n",
    "equip_picker": TO_MAP + f"tap {MAP_SHOP}\nframes 2\ntap {TO_EQUIP}\nframes 2\ntap {EQUIP_SLOT0}\n"
                    f"tap {BAG_CELL0}\ntap {EQUIP_SLOT0}\ntap 240 5\ntap {EQUIP_KIND2}\ntap {EQUIP_SLOT0}\n"
                    f"drag 0 {EQUIP_SLOT0} 300 100\ncancel 0\ntap {DIALOG_FIRST}\nframes 2\ntap {TO_INVENTORY}\n"
                    f"frames 2\ntap {BAG_CELL0}\ntap {BAG_NEXT}\ntap {DIALOG_FIRST}\nkey back\nframes 2\n",
    "skill_upgrade": TO_MAP + f"tap {MAP_SKILL}\nframes 2\ntap {SKILL_ESTATES}\ntap {SKILL_BUTTON}\nframes 2\n"
                     f"purchase 0\nkey back\nframes 2\ntap {SKILL_BUTTON}\ntap 180 180\ntap 65 120\n"
                     f"tap {SKILL_BUTTON}\nkey back\nkey back\nframes 2\n",
    # Battle 1: every kind dragged onto the map, pause, speed, a pop-up's upgrade dialog with its
    # branch pictures, a sale, a scroll, a drag refused for its price, the exit box answered both ways.
    "battle_controls": TO_MAP + f"tap {MAP_CLASSIC}\nframes 60\ntap 240 160\nframes 60\ntap 240 160\nframes 60\n"
                       "drag 0 140 20 100 100\ndrag 0 180 20 220 180\ndrag 0 220 20 220 100\ndrag 0 260 20 300 140\n"
                       "tap 60 20\nframes 30\ntap 60 20\ntap 100 20\nframes 300\ntap 460 260\nframes 40\n"
                       "tap 220 140\ntap 260 140\nframes 2\ntap 190 110\ntap 290 110\ntap 170 63\ntap 310 63\n"
                       "tap 460 260\nframes 40\ntap 100 140\ntap 60 140\nframes 2\ndrag 0 300 200 300 100\n"
                       "drag 1 260 20 20 300\ntap 20 20\nframes 60\ntap 305 82\nframes 60\ntap 460 260\nframes 40\n"
                       "tap 20 20\nframes 60\ntap 175 82\nframes 60\n",
    # The exit button pressed while the first wave's preview is up: the box rises above it,
    # "cancel" keeps the battle, the second press's "ok" leaves it.
    "battle_exit_over_preview": TO_MAP + f"tap {MAP_CLASSIC}\nframes 60\ntap 240 160\nframes 40\ntap {BAR[0]}\n"
                                f"frames 60\ntap {BOX_CANCEL}\nframes 40\ntap {BAR[0]}\nframes 60\ntap {BOX_OK}\nframes 60\n",
}

# A button and the back key in one frame, on every screen: the scene the button asks for is
# superseded in its frame (or the back key's is), then the button once more.
TO_SLOTS = f"frames 3\ntap {MAIN_START}\nframes 2\n"
TO_SHOP, TO_SKILL, TO_STORE = (TO_MAP + f"tap {b}\nframes 2\n" for b in (MAP_SHOP, MAP_SKILL, MAP_GETMORE))
PAIRS = {
    "main_start": ("frames 3\n", MAIN_START), "main_options": ("frames 3\n", MAIN_OPTIONS),
    "slots_slot": (TO_SLOTS, SLOT1), "slots_close": (TO_SLOTS, CLOSE),
    "map_classic": (TO_MAP, MAP_CLASSIC), "map_shop": (TO_MAP, MAP_SHOP), "map_getmore": (TO_MAP, MAP_GETMORE),
    "map_skill": (TO_MAP, MAP_SKILL), "map_close": (TO_MAP, CLOSE),
    "shop_close": (TO_SHOP, CLOSE), "shop_to_equip": (TO_SHOP, TO_EQUIP), "shop_to_inventory": (TO_SHOP, TO_INVENTORY),
    "skill_close": (TO_SKILL, CLOSE), "skill_upgrade": (TO_SKILL, SKILL_BUTTON), "store_close": (TO_STORE, CLOSE),
    "battle_exit_ok": (TO_BATTLE + f"tap {BAR[0]}\nframes 60\n", BOX_OK),
}
for _name, (_path, _button) in PAIRS.items():
    SEEDS["pair_" + _name] = _path + f"tap {_button}\nkey back\nframes 2\ntap {_button}\nframes 2\n"
# The skill screen's close and its get-more in one frame: the store wins; once it is closed, the
# screen closes again.
SEEDS["skill_close_under_store"] = TO_SKILL + f"tap {SKILL_ESTATES}\nframes 2\ntap {CLOSE}\ntap {SKILL_BUTTON}\nframes 2\n" \
                                   "key back\nframes 2\n" \
                                   f"tap {CLOSE}\nframes 2\n"

# Three inputs in one frame on the world map: only the running map answers them, and the screen
# the last request shows takes the next tap.
TRIPLES = {
    "close_classic_back": f"tap {CLOSE}\ntap {MAP_CLASSIC}\nkey back\n",
    "shop_classic_back": f"tap {MAP_SHOP}\ntap {MAP_CLASSIC}\nkey back\n",
    "skill_classic_back": f"tap {MAP_SKILL}\ntap {MAP_CLASSIC}\nkey back\n",
    "getmore_back_back": f"tap {MAP_GETMORE}\nkey back\nkey back\n",
}
for _name, _inputs in TRIPLES.items():
    SEEDS["frame_" + _name] = TO_MAP + _inputs + f"frames 2\ntap {SLOT1}\nframes 2\n"

# Host scripts (host/scripts/NAME.txt) played as seeds: their expect, shot and say lines dropped.
HOST_SEEDS = ("campaign", "interrupted")


def from_host_script(text):
    """The seed script of a td-host script: the same touches, keys, frames and purchases."""
    out = []
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] in ("expect", "shot", "say"):
            continue
        cmd, args = words[0], words[1:]
        if cmd == "wait":
            out.append(f"frames {max(1, round(float(args[0]) * 60))}")
        elif cmd in ("down", "move", "up"):
            finger = args[2] if len(args) > 2 else "0"
            out.append(f"{cmd} {finger} {args[0]} {args[1]}")
        elif cmd == "cancel":
            out.append(f"cancel {args[0] if args else '0'}")
        elif cmd == "purchase":
            out.append(f"purchase {args[1]}")
        else:
            out.append(" ".join(words))
    return "\n".join(out) + "\n"


def point(words):
    if words[0] == "item":
        return [160 + int(words[1]) % 96], words[2:]
    x, y = float(words[0]), float(words[1])
    col = min(15, max(0, int(x // 30)))
    row = min(9, max(0, int(y // 32)))
    return [row * 16 + col], words[2:]


def encode(script):
    out = []
    for line in script.splitlines():
        words = line.split()
        if not words:
            continue
        cmd, args = words[0], words[1:]
        if cmd == "key":
            out.append(OPS[args[0]])
        elif cmd == "frames":
            n = int(args[0])
            while n > 0:
                step = min(n, 64)
                out += [OPS["frames"], step - 1]
                n -= step
        elif cmd == "wait":
            out += [OPS["wait"], int(args[0]) - 1]
        elif cmd in ("tap", "down", "move", "up", "drag", "cancel"):
            code = [OPS[cmd]]
            if cmd != "tap":
                code.append(int(args[0]))
                args = args[1:]
            for _ in range({"tap": 1, "down": 1, "move": 1, "up": 1, "drag": 2, "cancel": 0}[cmd]):
                p, args = point(args)
                code += p
            out += code
        elif cmd in ("purchase", "clock"):
            out += [OPS[cmd], int(args[0])]
        elif cmd in ("background", "foreground", "surface"):
            out.append(OPS[cmd])
        else:
            sys.exit(f"unknown command: {line}")
    return bytes(out)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "fuzz_play")
    os.makedirs(folder, exist_ok=True)
    seeds = dict(SEEDS)
    scripts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host", "scripts")
    for name in HOST_SEEDS:
        with open(os.path.join(scripts, name + ".txt")) as f:
            seeds[name] = from_host_script(f.read())
    for name, script in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode(script))


if __name__ == "__main__":
    main()
