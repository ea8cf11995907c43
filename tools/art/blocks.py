#!/usr/bin/env python3
"""Draws the block puzzle's blocks: nine colours, each with its faces and two four-frame
expression sets, plus the empty cell and the bomb marker. Writes SVG into
assets/BuildOut/Tetris/Sprites/Block/. Run it again after changing the look; the output is committed."""
import math
import os
import sys

COLOURS = {  # id: (base, light, dark)
    "1": ("#FF5A6E", "#FF8C9A", "#D23B50"),  # red
    "2": ("#FF8A3D", "#FFAE73", "#D9661C"),  # orange
    "3": ("#FFC93C", "#FFDD7A", "#D9A21A"),  # yellow
    "4": ("#6BD66B", "#9BE69B", "#45AD45"),  # green
    "5": ("#22C4B4", "#5FDCCF", "#139A8C"),  # teal
    "6": ("#3FA7FF", "#7CC3FF", "#1F7FD6"),  # blue
    "7": ("#5B63D9", "#8D93EA", "#3C43B0"),  # indigo
    "8": ("#A66CFF", "#C49CFF", "#7F47D6"),  # purple
    "9": ("#FF6FC8", "#FF9EDB", "#D64BA2"),  # pink
}
INK = "#2A1F3D"


def block_body(base, light, dark):
    return f"""  <rect x="4" y="8" width="92" height="90" rx="18" fill="#000000" fill-opacity="0.22"/>
  <rect x="4" y="4" width="92" height="90" rx="18" fill="{dark}"/>
  <rect x="4" y="2" width="92" height="84" rx="18" fill="{base}"/>
  <rect x="12" y="8" width="76" height="30" rx="14" fill="{light}" fill-opacity="0.75"/>
  <ellipse cx="24" cy="18" rx="8" ry="5" fill="#FFFFFF" fill-opacity="0.8"/>
"""


def eyes_open(dx=0.0, dy=0.0, lid=0.0):
    """Round eyes; `lid` 0 open .. 1 closed; pupils shifted by dx, dy."""
    out = []
    for cx in (36, 64):
        ry = max(1.2, 8 * (1 - lid))
        out.append(f'  <ellipse cx="{cx}" cy="48" rx="7" ry="{ry:.1f}" fill="#FFFFFF"/>')
        if lid < 0.8:
            pr = min(4.5, ry)
            out.append(f'  <ellipse cx="{cx + dx:.1f}" cy="{48 + dy:.1f}" rx="4.5" ry="{pr:.1f}" fill="{INK}"/>')
            out.append(f'  <circle cx="{cx + dx + 1.5:.1f}" cy="{46 + dy:.1f}" r="1.4" fill="#FFFFFF"/>')
        else:
            out.append(f'  <path d="M{cx - 7} 48 Q{cx} 52 {cx + 7} 48" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    return "\n".join(out) + "\n"


def eyes_happy():
    return "".join(
        f'  <path d="M{cx - 7} 50 Q{cx} 40 {cx + 7} 50" stroke="{INK}" stroke-width="3.5" fill="none" stroke-linecap="round"/>\n'
        for cx in (36, 64))


def mouth_smile(width=12, depth=7):
    return f'  <path d="M{50 - width} 63 Q50 {63 + depth} {50 + width} 63" stroke="{INK}" stroke-width="3.5" fill="none" stroke-linecap="round"/>\n'


def mouth_open():
    return (f'  <path d="M38 61 Q50 78 62 61 Z" fill="{INK}"/>\n'
            f'  <path d="M43 68 Q50 74 57 68 Q50 66 43 68 Z" fill="#FF7A8A"/>\n')


def cheeks():
    return ('  <ellipse cx="24" cy="60" rx="6" ry="3.5" fill="#FFFFFF" fill-opacity="0.35"/>\n'
            '  <ellipse cx="76" cy="60" rx="6" ry="3.5" fill="#FFFFFF" fill-opacity="0.35"/>\n')


def worried():
    return (eyes_open(0, 1.5) +
            f'  <path d="M27 41 L43 35" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>\n'
            f'  <path d="M73 41 L57 35" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>\n'
            f'  <path d="M38 68 Q44 63 50 68 Q56 73 62 68" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>\n'
            '  <path d="M82 26 Q88 36 82 40 Q76 36 82 26 Z" fill="#BFE8FF"/>\n')


def faces():
    """Face name -> drawing. 1 rest, 2 joy, 5 worried; 3_k blink frames; 4_k glance frames."""
    f = {"1": eyes_open() + mouth_smile() + cheeks(),
         "2": eyes_happy() + mouth_open() + cheeks(),
         "5": worried()}
    for k, lid in enumerate((0.0, 0.45, 0.9, 0.45), start=1):
        f[f"3_{k}"] = eyes_open(lid=lid) + mouth_smile() + cheeks()
    for k, (dx, dy) in enumerate(((0, 0), (-2.5, 0), (0, -2.5), (2.5, 0)), start=1):
        f[f"4_{k}"] = eyes_open(dx, dy) + mouth_smile(10, 5) + cheeks()
    return f


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            + body + '</svg>\n')


def empty_cell():
    return svg('  <rect x="3" y="3" width="94" height="94" rx="16" fill="#1B1F45"/>\n'
               '  <rect x="7" y="7" width="86" height="86" rx="13" fill="#252A5C"/>\n'
               '  <rect x="7" y="60" width="86" height="33" rx="13" fill="#2C326A" fill-opacity="0.6"/>\n')


def bomb_marker():
    return svg('  <circle cx="46" cy="56" r="30" fill="#2A2E52"/>\n'
               '  <circle cx="36" cy="46" r="8" fill="#FFFFFF" fill-opacity="0.35"/>\n'
               '  <rect x="52" y="18" width="14" height="14" rx="3" fill="#5B63D9" transform="rotate(40 59 25)"/>\n'
               '  <path d="M64 20 Q72 8 82 12" stroke="#8A6A3A" stroke-width="4" fill="none" stroke-linecap="round"/>\n'
               '  <circle cx="84" cy="12" r="7" fill="#FFC93C"/>\n'
               '  <circle cx="84" cy="12" r="3.5" fill="#FF5A6E"/>\n')


def spark(base, light):
    """A four-point star used by the burst when a block clears."""
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        r = 46 if i % 2 == 0 else 14
        pts.append(f"{50 + r * math.cos(a):.1f},{50 + r * math.sin(a):.1f}")
    return svg(f'  <polygon points="{" ".join(pts)}" fill="{base}"/>\n'
               f'  <circle cx="50" cy="50" r="10" fill="{light}"/>\n')


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "BuildOut", "Tetris", "Sprites", "Block")
    os.makedirs(root, exist_ok=True)
    written = 0

    def write(name, text):
        nonlocal written
        with open(os.path.join(root, name + ".svg"), "w") as out:
            out.write(text)
        written += 1

    write("0", empty_cell())
    write("Bomb", bomb_marker())
    for bid, (base, light, dark) in COLOURS.items():
        body = block_body(base, light, dark)
        for face, drawing in faces().items():
            write(f"{bid}_{face}", svg(body + drawing))
        write(f"Spark_{bid}", spark(base, light))
    print(f"{written} pictures in {os.path.normpath(root)}")


if __name__ == "__main__":
    main()
