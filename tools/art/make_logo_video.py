#!/usr/bin/env python3
"""Animates the logo for the start of the app: emblem, wordmark, then a sweep of light."""

from drawing import CYAN, NAVY, ROOT, ease, gradient, group, illustration, rect, tag, write_video

WIDTH, HEIGHT = 1280, 720
LEFT, TOP, EMBLEM_WIDTH = 240, 260, 212


def frame(time):
    logo = illustration("logo", LEFT, TOP, 1)
    split = LEFT + EMBLEM_WIDTH
    size = 0.6 + 0.5 * ease(time, 0, 0.25) - 0.1 * ease(time, 0.25, 0.4)
    reveal = ease(time, 0.2, 0.75)
    centre = LEFT + EMBLEM_WIDTH / 2
    emblem = group(group(logo, clip_path="url(#emblem)"), opacity=ease(time, 0, 0.2),
                   transform=f"translate({centre + 294 * (1 - reveal)} 360) scale({size}) translate({-centre} -360)")
    wordmark = group(group(logo, clip_path="url(#wordmark)"), opacity=ease(time, 0.3, 0.7),
                     transform=f"translate({294 * (1 - reveal)} 0)")
    sweep = rect(200 + 1100 * ease(time, 0.65, 1.35), TOP, 220, 200, "url(#light)", transform="skewX(-25)")
    return group(rect(0, 0, WIDTH, HEIGHT, NAVY),
                 tag("clipPath", rect(0, 0, split, HEIGHT, NAVY), id="emblem"),
                 tag("clipPath", rect(split, 0, 600, HEIGHT, NAVY), id="wordmark"),
                 gradient("light", CYAN + "00", CYAN, "#FFFFFF", CYAN + "00", x2=1, y2=0),
                 tag("mask", logo, id="shape"), wordmark, emblem,
                 group(sweep, mask="url(#shape)", opacity=ease(time, 0.65, 0.75)))


if __name__ == "__main__":
    write_video(ROOT / "assets/video/logo.mp4", frame, 1.4, WIDTH, HEIGHT, crf=18)
