#!/usr/bin/env python3
"""Animates the two wordless lessons that the stand-in web service offers."""

import math

from drawing import (AMBER, CYAN, GREEN, LINE, NAVY, PANEL, RAISED, SAMPLES, SKY, VIOLET, WHITE, circle, ease, glow,
                     group, path, rect, stroke, write_video)
from scenery import stars

WIDTH, HEIGHT, SECONDS = 640, 360, 7.5
STARTS = (0.2, 1.9, 3.6)
SNAP_SECONDS = 1.4
PRESS_TIME = 5.7
PLAYBACK_STARTS = (5.8, 6.3, 6.8)

BACKDROP = rect(0, 0, WIDTH, HEIGHT, NAVY) + glow(320, 200, 520, 340, LINE, 0.5) + stars(5, 50, WIDTH, HEIGHT, 0.35)
DIGITS = ("M-4-4L1-8V8", "M-5-4C-5-10 6-10 5-3C4 1-5 4-5 8H5", "M-5-6C2-12 10-2 0-1C11 0 4 13-5 6")
HAND = ("M-12 10a12 12 0 0 1 24 0V42c4-9 20-7 21 4c6-7 19-3 19 8c8-4 17 1 17 11V88c0 16-7 26-13 34H2"
        "C-10 112-26 96-38 76c-7-13 8-22 18-11l8 9z")
BLOCK = "M10 0H26l8 10H54l8-10H160q10 0 10 10V42q0 10-10 10H62L54 62H34L26 52H10Q0 52 0 42V10Q0 0 10 0z"

# Shoulder and elbow angles in degrees: at rest, then one pair for each slot.
POSES = ((-120, 120), (-105, 45), (-55, -45), (-75, 95))
# Face colour, edge colour and symbol.
BLOCKS = ((VIOLET, "#5335BE", "M96 27h36M121 16l11 11l-11 11"), (SKY, "#1F68C0", "M114 40V14M103 25l11-11l11 11"),
          (GREEN, "#1E9A62", "M94 33l10-13l10 13l10-13l10 13"))


def at(point, *parts, scale=1, angle=0, **attributes):
    return group(*parts, transform=f"translate({point[0]} {point[1]}) rotate({angle}) scale({scale})", **attributes)


def between(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def follow(time, place, moves):
    """Where something is that begins at `place` and makes each (start, end, target) move in turn."""
    for start, end, target in moves:
        place = between(place, target, ease(time, start, end))
    return place


def panel(x, y, width, height, edge=LINE):
    return path(f"M{x + 12} {y}h{width - 12}v{height - 12}l-12 12h{12 - width}v{12 - height}z", PANEL,
                stroke=edge, stroke_width=2)


def hand(time, point):
    return at(point, path(HAND, "#FBC094", stroke="#D98C5E", stroke_width=3), rect(-6, 4, 12, 14, "#FFEBD9", rx=6),
              stroke("M12 44v16M33 48v14M52 56v10", "#D98C5E", 3), rect(-5, 114, 68, 24, VIOLET, rx=8),
              scale=0.6, angle=-28, opacity=1 - ease(time, PRESS_TIME + 0.2, PRESS_TIME + 0.5))


def ripple(time, start, point):
    share = ease(time, start, start + 0.4)
    return circle(*point, 20 + 40 * share, "none", stroke=CYAN, stroke_width=4, opacity=1 - share) if share else ""


def play_button(time, point):
    size = ease(time, 5.0, 5.3) - 0.15 * math.sin(math.pi * ease(time, PRESS_TIME - 0.1, PRESS_TIME + 0.2))
    return ripple(time, PRESS_TIME, point) + at(point, circle(0, 4, 32, "#C9741A"), circle(0, 0, 32, AMBER),
                                                stroke("M-7-12L13 0L-7 12zV0H5", "#FFFFFF", 11), scale=size + 0.001)


def is_playing(time, step):
    return 0 <= time - PLAYBACK_STARTS[step] < 0.5


def arm(pose):
    limb = rect(0, -19, 95, 38, "#93A7D6", rx=13) + rect(0, -19, 95, 30, WHITE, rx=13) + rect(33, -7, 30, 8, SKY, rx=4)
    joint = circle(0, 0, 21, AMBER) + circle(0, 0, 11, RAISED) + circle(0, 0, 5, CYAN)
    wrist = at((95, 0), stroke("M10-9l16-15l22 3l7 8M10 9l16 15l22-3l7-8", SKY, 12), at((0, 0), joint, scale=0.8))
    forearm = at((95, 0), limb, wrist, joint, angle=pose[1])
    return group(path("M-34 30q0-40 34-40t34 40z", "#3A55A8"), rect(-52, 24, 104, 18, "#5673C4", rx=9),
                 at((0, 0), limb, forearm, joint, angle=pose[0]))


def grip(base, pose):
    upper, lower = math.radians(pose[0]), math.radians(pose[0] + pose[1])
    return base[0] + 95 * math.cos(upper) + 65 * math.cos(lower), base[1] + 95 * math.sin(upper) + 65 * math.sin(lower)


def pose_lesson(time):
    base, button = (170, 285), (400, 290)
    moves = [(start + 0.1, start + 0.85, pose) for start, pose in zip(STARTS, POSES[1:])]
    moves += [(start, start + 0.4, pose) for start, pose in zip(PLAYBACK_STARTS, POSES[1:])]
    pose = follow(time, POSES[0], moves)
    slots, copies = [], []
    for step, start in enumerate(STARTS):
        top = 22 + 108 * step
        filled = time >= start + SNAP_SECONDS
        edge = AMBER if is_playing(time, step) else CYAN if filled else LINE
        slots += [panel(465, top, 150, 98, edge), circle(491, top + 26, 16, edge),
                  at((491, top + 26), stroke(DIGITS[step], NAVY if filled else WHITE, 3.5))]
        flight = ease(time, start + 0.95, start + SNAP_SECONDS)
        if flight:
            copies += [at(between(base, (545, top + 78), flight), arm(POSES[step + 1]), scale=1 - 0.69 * flight,
                          opacity=0.4 + 0.6 * flight), ripple(time, start + SNAP_SECONDS, (550, top + 50))]
    finger = between(grip(base, pose), button, ease(time, 5.1, 5.6))
    return group(BACKDROP, glow(170, 327, 150, 22, CYAN, 0.4), *slots, at(base, arm(pose)), *copies,
                 play_button(time, button), hand(time, finger))


def block(point, face, edge, symbol, **attributes):
    return at(point, at((0, 5), path(BLOCK, edge)), path(BLOCK, face), circle(18, 28, 6, WHITE),
              stroke(symbol, "#FFFFFF", 7), **attributes)


def blocks_lesson(time):
    button = (555, 285)
    tray, stack, reaches = [], [], []
    for step, (start, look) in enumerate(zip(STARTS, BLOCKS)):
        home, slot = (40, 60 + 90 * step), (310, 106 + 55 * step)
        snap = start + SNAP_SECONDS
        drag = [(start + 0.5, snap - 0.15, (slot[0] + 8, slot[1] + 16)), (snap - 0.1, snap, slot)]
        reaches += [(begin, end, (x + 66, y + 30)) for begin, end, (x, y) in [(start - 0.1, start + 0.45, home), *drag]]
        tray.append(block(home, *look, opacity=0.25))
        if start + 0.5 < time < snap:
            tray.append(at(slot, path(BLOCK, CYAN, opacity=0.2)))
        stack += [block(follow(time, home, drag), *look), ripple(time, snap, (slot[0] + 44, slot[1]))]
        if is_playing(time, step):
            stack.append(at(slot, stroke(BLOCK, "#FFFFFF", 4), path("M-28 14L-10 26L-28 38z", CYAN)))
    finger = follow(time, (250, 280), [*reaches, (5.1, 5.6, button)])
    return group(BACKDROP, panel(20, 30, 210, 300), *tray, block((310, 51), AMBER, "#C9741A", "M106 16l19 11l-19 11z"),
                 *stack, play_button(time, button), hand(time, finger))


def chimes():
    notes = [*zip((start + SNAP_SECONDS for start in STARTS), (523, 659, 784)), *zip(PLAYBACK_STARTS, (523, 659, 784))]
    return "+".join(f"0.12*clip((t-{time})*200,0,1)*exp(-8*abs(t-{time}))*sin(2*PI*{hertz}*t)" for time, hertz in notes)


if __name__ == "__main__":
    write_video(SAMPLES / "teach-pose.mp4", pose_lesson, SECONDS, WIDTH, HEIGHT, crf=26, sound=chimes())
    write_video(SAMPLES / "teach-blocks.mp4", blocks_lesson, SECONDS, WIDTH, HEIGHT, crf=24, sound=chimes())
