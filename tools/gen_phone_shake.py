#!/usr/bin/python3
"""Draws the phone button's shake clip into assets/UI/PhoneShake/: the white
pill of UI/Button, a little smaller so it can tilt inside the same 320x96
frame, tipped left and right with ring marks at its ends. The layout tints
the frames like the button itself; the animator plays them in name order
while the phone rings.

Usage: tools/gen_phone_shake.py       (needs python3-pil)
"""
import math

from PIL import Image, ImageDraw

from gen_images_base import SS, save

W, H = 320, 96
# (tilt in degrees, sideways shift in pixels) of each frame, in play order.
FRAMES = [(0, 0), (-6, -5), (-3, -2), (0, 0), (6, 5), (3, 2)]


def pill():
    img = Image.new("RGBA", (W * SS, H * SS), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((22 * SS, 10 * SS, (W - 22) * SS - 1, (H - 10) * SS - 1), 38 * SS,
                                          fill="white")
    return img


def ring_marks(d, side, strength):
    """Two short arcs beside one end of the pill; `side` -1 left, 1 right."""
    cx = (W / 2 + side * (W / 2 - 30)) * SS
    cy = H / 2 * SS
    for k in range(strength):
        r = (26 + 9 * k) * SS
        start = -35 if side > 0 else 145
        d.arc((cx - r, cy - r, cx + r, cy + r), start, start + 70, fill="white", width=3 * SS)


def frame(tilt, shift):
    body = pill().rotate(tilt, resample=Image.BICUBIC, center=(W * SS / 2, H * SS / 2))
    img = Image.new("RGBA", body.size, (0, 0, 0, 0))
    img.alpha_composite(body, (shift * SS, 0))
    if tilt:
        ring_marks(ImageDraw.Draw(img), -1 if tilt > 0 else 1, 2 if abs(tilt) > 4 else 1)
    return img


def main():
    for i, (tilt, shift) in enumerate(FRAMES):
        save(frame(tilt, shift), "UI/PhoneShake/%02d" % (i + 1), (W, H))


if __name__ == "__main__":
    main()
