#!/usr/bin/env python3
"""Draws the wordless banners that the stand-in web service offers."""

from drawing import AMBER, CYAN, SAMPLES, glow, gradient, group, illustration, path, rect, write_jpeg
from scenery import crystals, peaks, planet, stars

WIDTH, HEIGHT = 1200, 600

# Subject, sky (top, middle, horizon), peaks (lit, shade), planet (light, dark).
BANNERS = [
    ("tile-missions", ("#1B1660", "#6A3BB8", "#FF9E7A"), ("#A070D8", "#44288E"), ("#FFD596", "#D8679E")),
    ("tile-program", ("#0A1A50", "#134A8C", "#35C8BE"), ("#3FA5C4", "#16467E"), ("#C4AEFF", "#5335BE")),
    ("tile-actions", ("#10286E", "#2468C8", "#FFD28A"), ("#6C9CE6", "#27459C"), ("#A8FFD0", "#1E8A92")),
]


def banner(seed, subject, sky, rock, globe):
    return group(gradient("sky", *sky), rect(0, 0, WIDTH, 560, "url(#sky)"), stars(seed, 130, WIDTH, 400, 0.9),
                 planet(1000, 150, 70, *globe, "#D9F4FF"), planet(190, 130, 38, "#DCEBFF", "#5673C4"),
                 peaks(seed, WIDTH, 550, 270, *rock, rock[1]),
                 path("M0 560Q600 470 1200 560V600H0z", "#101C44"), glow(600, 280, 380, 330, "#FFFFFF", 0.2),
                 glow(600, 555, 280, 34, CYAN, 0.5), crystals(170, 572, 1.1, CYAN, "#2394C4"),
                 crystals(1040, 572, 0.9, AMBER, "#C9741A"), illustration(subject, 370, 45, 1.8))


if __name__ == "__main__":
    for number, look in enumerate(BANNERS, 1):
        write_jpeg(SAMPLES / f"banner-{number}.jpg", banner(number, *look), WIDTH, HEIGHT, quantiser=3)
