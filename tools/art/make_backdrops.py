#!/usr/bin/env python3
"""Draws the home screen's terrace by day and by night, and the backdrop of the other screens."""

import math

from drawing import (AMBER, CYAN, GREEN, NAVY, PICTURES, SKY, VIOLET, ellipse, glow, gradient, group, path,
                     rect, stroke, tag, write_jpeg)
from scenery import crystals, peaks, planet, stars

WIDTH, HEIGHT = 2400, 1200
PAD_X, PAD_Y = WIDTH / 2, HEIGHT * 0.84
FLATNESS = 0.22


def blurred(content, radius):
    blur = tag("filter", tag("feGaussianBlur", stdDeviation=radius), id=f"blur{radius}",
               filterUnits="userSpaceOnUse", x=0, y=0, width=WIDTH, height=HEIGHT)
    return blur + group(content, filter=f"url(#blur{radius})")


def aurora(colour, base, phase):
    name = "aurora" + colour[1:]
    rays = []
    for x in range(0, WIDTH, 8):
        foot = base + 85 * math.sin(x / 290 + phase) + 28 * math.sin(x / 110 + 2 * phase)
        length = 250 + 45 * math.sin(x / 67) + 22 * math.sin(x / 17 + phase)
        rays.append(rect(x, foot - length, 8, length, f"url(#{name})", opacity=0.6 + 0.3 * math.sin(x / 190 + phase)))
    return gradient(name, colour + "00", colour + "18", colour + "40", colour + "A0") + blurred("".join(rays), 9)


def disc(radius, fill, drop=0, **attributes):
    return ellipse(PAD_X, PAD_Y + drop, radius, radius * FLATNESS, fill, **attributes)


def on_floor(radius, degrees):
    angle = math.radians(degrees)
    return PAD_X + radius * math.cos(angle), PAD_Y + radius * FLATNESS * math.sin(angle)


def terrace(far, near):
    parts = [gradient("floor", far, near, near), disc(1340, "#0D1A44", 112),
             disc(1330, "url(#floor)", 128, stroke=SKY, stroke_width=3, stroke_opacity=0.6)]
    parts += [disc(radius, "none", drop, stroke=SKY, stroke_width=2, opacity=0.18)
              for radius, drop in ((600, 24), (830, 52), (1080, 88))]
    for degrees in range(10, 360, 20):
        (x1, y1), (x2, y2) = on_floor(400, degrees), on_floor(1330, degrees)
        parts.append(stroke(f"M{x1} {y1}L{x2} {y2 + 128}", SKY, 2, opacity=0.13))
    for degrees in (214, 230, 246, 294, 310, 326):
        x, y = on_floor(1330, degrees)
        parts.append(group(path("M-13 6L-8-52H8L13 6z", "#12214F"), path("M2 6V-52H8L13 6z", "#2F4A94"),
                           glow(0, -58, 46, 46, AMBER, 0.5), rect(-8, -70, 16, 22, "#FFD88A", rx=6),
                           transform=f"translate({x} {y + 128})"))
    return "".join(parts)


def landing_pad():
    light = disc(350, "none", stroke=CYAN, stroke_width=7)
    lamps = [ellipse(x, y + 17, 11, 4.5, AMBER) for x, y in (on_floor(390, d) for d in range(30, 151, 20))]
    return group(glow(PAD_X, PAD_Y + 20, 760, 200, SKY, 0.45), disc(404, NAVY, 36, opacity=0.6),
                 disc(390, "#12214F", 30), rect(PAD_X - 390, PAD_Y, 780, 30, "#12214F"), *lamps,
                 gradient("pad", "#1B3576", "#27509E"), disc(390, "#3558AE", stroke="#7CA6F0", stroke_width=2),
                 disc(350, "url(#pad)"), glow(PAD_X, PAD_Y, 340, 76, CYAN, 0.35), blurred(light * 2, 12), light,
                 disc(280, "none", stroke=CYAN, stroke_width=4, stroke_dasharray="60 28", opacity=0.55),
                 disc(190, "none", stroke=CYAN, stroke_width=2, opacity=0.45),
                 glow(PAD_X, PAD_Y - 90, 430, 260, CYAN, 0.1))


def foreground():
    return group(crystals(500, 925, 1.0, CYAN, "#2394C4"), crystals(1900, 925, 0.9, "#BBA4FF", "#6B4BD8"),
                 landing_pad(), crystals(150, 1150, 1.9, "#BBA4FF", "#6B4BD8"),
                 crystals(2250, 1160, 1.8, CYAN, "#2394C4"))


def day():
    return group(gradient("sky", "#10286E", "#16499A", "#1A76B0", "#35B4BE"), rect(0, 0, WIDTH, 860, "url(#sky)"),
                 glow(1200, 850, 1300, 260, "#7FE8D2", 0.5), glow(800, 800, 520, 200, "#FFC98A", 0.7),
                 stars(3, 200, WIDTH, 520, 0.6), planet(1660, 270, 135, "#FFD596", "#B067D8", "#D9F4FF"),
                 planet(690, 220, 42, "#9BEFE6", "#2F7BD0"),
                 blurred(group(*(ellipse(x, y, r, 13, "#BFF3FF", opacity=0.2) for x, y, r in
                                 ((560, 480, 280), (720, 520, 200), (1800, 530, 300), (1560, 570, 170)))), 10),
                 peaks(1, WIDTH, 830, 430, "#7CC8E8", "#2F6BB8", "#2C92B6"),
                 peaks(2, WIDTH, 900, 310, "#3C86CC", "#1A3C8C", "#1B5C9C"),
                 terrace("#23529E", "#112258"), foreground())


def night():
    return group(gradient("sky", NAVY, "#0B1540", "#15225E", "#27408C"), rect(0, 0, WIDTH, 860, "url(#sky)"),
                 glow(1200, 840, 1200, 280, VIOLET, 0.3), stars(3, 420, WIDTH, 760, 0.95),
                 group(aurora(VIOLET, 330, 3.4), opacity=0.7), group(aurora("#45F0B8", 460, 0.6), opacity=0.75),
                 planet(1660, 270, 135, "#A98CFF", "#33309A", "#9FD0FF"), planet(690, 220, 42, "#DCEBFF", "#5673C4"),
                 peaks(1, WIDTH, 830, 430, "#4470C0", "#1A2868", "#213478"),
                 peaks(2, WIDTH, 900, 310, "#25448E", "#0C1642", "#13205A"),
                 terrace("#172A66", "#0A1232"), foreground())


def space():
    return group(rect(0, 0, WIDTH, HEIGHT, "#09112D"), glow(450, 1000, 1200, 700, "#2450B0", 0.22),
                 glow(2000, 180, 1000, 560, VIOLET, 0.12), glow(1300, 620, 900, 380, SKY, 0.04),
                 glow(2150, 1100, 700, 420, GREEN, 0.03), stars(8, 330, WIDTH, HEIGHT, 0.36))


if __name__ == "__main__":
    write_jpeg(PICTURES / "home-day.jpg", day(), WIDTH, HEIGHT, filters="format=yuvj420p")
    write_jpeg(PICTURES / "home-night.jpg", night(), WIDTH, HEIGHT, filters="format=yuvj420p")
    # Fine grain hides the steps of so dark a gradient.
    write_jpeg(PICTURES / "space.jpg", space(), WIDTH, HEIGHT, quantiser=1, filters="noise=alls=3:allf=u")
