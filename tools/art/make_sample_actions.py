#!/usr/bin/env python3
"""Makes the covers and previews of the actions that the stand-in web service offers, from the robot's stills."""

import base64
import functools
import math
import subprocess

from drawing import (AMBER, CYAN, GREEN, PICTURES, SAMPLES, SKY, VIOLET, WHITE, circle, ellipse, glow, gradient, group,
                     polygon, rect, stroke, tag, write_jpeg, write_video)

WIDTH, HEIGHT, SECONDS, BEAT = 640, 360, 3, 0.5
CONFETTI = (AMBER, CYAN, GREEN, WHITE, "#FF8AD0")

# The sky's two colours, whether the robot flies, and the pose of each beat.
ACTIONS = {
    "disco": ("#3A1478", "#E0559E", False, ("cheer", "point", "wave")),
    "comet": ("#0A1650", SKY, True, ("fly",)),
    "parade": ("#0B4A58", GREEN, False, ("wave", "salute", "cheer")),
    "surfer": ("#52207A", AMBER, True, ("glide",)),
    "riddle": ("#1B1466", VIOLET, False, ("think", "point", "cheer")),
    "sunrise": ("#B03A5A", "#FFD070", False, ("point", "stand", "cheer")),
}


@functools.cache
def still(pose):
    png = subprocess.run(["ffmpeg", "-v", "error", "-i", PICTURES / f"robot-{pose}.png", "-vf", "scale=-1:280",
                          "-f", "apng", "-"], stdout=subprocess.PIPE, check=True).stdout
    return tag("image", x=-160, y=-140, width=320, height=280,
               href="data:image/png;base64," + base64.b64encode(png).decode())


def scatter(count):
    return [(i, i * 277 % WIDTH, i * i * 53 % HEIGHT) for i in range(count)]


def stage(time, poses):
    angles = [time * 0.3 + i * math.pi / 6 for i in range(12)]
    rays = [polygon([(320, 180), *((320 + 500 * math.cos(a), 180 + 500 * math.sin(a)) for a in (angle, angle + 0.24))],
                    WHITE, opacity=0.09) for angle in angles]
    confetti = [circle(x, (y + time * (50 + i % 4 * 20)) % HEIGHT, 3 + i % 4, CONFETTI[i % 5]) for i, x, y in scatter(34)]
    swing = math.sin(math.pi * time / BEAT)
    robot = group(still(poses[int(time / BEAT) % len(poses)]),
                  transform=f"translate({320 + 14 * swing} {180 - 20 * abs(swing)}) rotate({5 * swing})")
    return group(*rays, ellipse(320, 328, 170, 26, "#101C44"), glow(320, 322, 150, 20, CYAN, 0.7), *confetti, robot)


def flight(time, poses):
    streaks = [stroke(f"M{(x - time * 150) % WIDTH} {(y + time * 380) % HEIGHT}l-10 {24 + i % 3 * 6}", WHITE, 1 + i % 3,
                      opacity=0.5) for i, x, y in scatter(36)]
    planet = circle(96, 120 + time * 22, 52, VIOLET) + ellipse(96, 120 + time * 22, 86, 15, "none", stroke=CYAN,
                                                                stroke_width=5)
    swing = math.sin(2 * math.pi * time / SECONDS)
    robot = group(still(poses[0]), transform=f"translate({330 + 90 * swing} {180 - 14 * swing}) rotate({14 * swing})")
    return group(planet, circle(560, 70 + time * 12, 24, WHITE), *streaks, robot)


def frame(top, bottom, flies, poses, time):
    return group(gradient("sky", top, bottom), rect(0, 0, WIDTH, HEIGHT, "url(#sky)"),
                 (flight if flies else stage)(time, poses))


if __name__ == "__main__":
    for name, look in ACTIONS.items():
        draw = functools.partial(frame, *look)
        write_jpeg(SAMPLES / f"action-{name}.jpg", draw(0), WIDTH, HEIGHT, quantiser=5)
        write_video(SAMPLES / f"action-{name}.mp4", draw, SECONDS, WIDTH, HEIGHT, crf=32)
