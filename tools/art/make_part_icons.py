#!/usr/bin/env python3
"""Draws the accessory icons. What is held in a hand is drawn once and mirrored for the other side."""

from drawing import (AMBER, CYAN, PICTURES, VIOLET, WHITE, circle, ellipse, group, path, rect, stroke,
                     tag)

INK, BLUE = "#16285E", "#5C82E6"


def inked(*parts, **attributes):
    return group(*parts, stroke=INK, stroke_width=5, stroke_linejoin="round", **attributes)


def hand(name):
    """The body of one of the hand pictures: Qt draws no SVG document within another."""
    source = (PICTURES / f"hand-{name}.svg").read_text()
    return source[source.index(">") + 1:source.rindex("</svg>")].strip()


def mirrored(body):
    return group(body, transform="translate(256 0) scale(-1 1)")


RIFLE = inked(rect(70, 136, 36, 74, AMBER, rx=13), path("M6 112h50v44L6 178z", BLUE), rect(150, 114, 84, 24, BLUE, rx=8),
              rect(44, 98, 124, 56, WHITE, rx=20), rect(78, 70, 62, 28, VIOLET, rx=12), rect(178, 102, 16, 48, AMBER, rx=8),
              rect(202, 106, 14, 40, AMBER, rx=7), circle(238, 126, 16, CYAN), stroke("M72 126h66", VIOLET, 13),
              transform="rotate(-30 128 128)")
WING = inked(path("M92 70L8 44q0 62 70 96z", BLUE), path("M66 190q-4 34 24 60q28-26 24-60z", CYAN),
             rect(58, 56, 62, 124, WHITE, rx=30), rect(62, 166, 54, 26, AMBER, rx=9))
PACK = WING + mirrored(WING) + inked(rect(98, 36, 60, 124, BLUE, rx=24), circle(128, 82, 17, CYAN))
CAT_SIDE = inked(path("M36 116L40 22l76 48z", VIOLET), path("M56 84V52l28 18z", AMBER))
WHISKERS = stroke("M8 154l40 8M12 194l38-12", CYAN, 8)
CAT = (CAT_SIDE + mirrored(CAT_SIDE)
       + inked(rect(26, 62, 204, 156, VIOLET, rx=74), ellipse(128, 180, 46, 30, WHITE), circle(128, 228, 17, AMBER),
               *(ellipse(x, 130, 22, 25, CYAN) + ellipse(x, 130, 5, 14, INK) for x in (86, 170)),
               path("M117 162h22l-11 13z", AMBER), stroke("M106 186q12 12 22-8q10 20 22 8", INK, 5))
       + WHISKERS + mirrored(WHISKERS))

PAIRS = {"Gun{}": hand("launcher"), "Knife{}": hand("sword"), "LaserRifle{}": RIFLE, "{}Box": hand("fist"),
         "{}Finger": hand("point"), "{}Palm": hand("open")}

if __name__ == "__main__":
    icons = {"Packsack": PACK, "Fenn": CAT}
    for name, body in PAIRS.items():
        icons |= {name.format("Right"): body, name.format("Left"): mirrored(body)}
    for name, body in icons.items():
        document = tag("svg", body, xmlns="http://www.w3.org/2000/svg", width=256, height=256, viewBox="0 0 256 256")
        (PICTURES / f"part-{name}.svg").write_text(document + "\n")
