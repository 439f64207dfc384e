#!/usr/bin/env python3
"""The real window's cost of a click, under Xvfb: the processor time the program and the X server
spend per click on the Frequency Analyzer's "1 Week" and "3 Weeks" in turn (each a repaint of its
chart), and per mouse move over the client area, which changes nothing.

  bench/window_click_timing.py BINARY [SCALE] [CLICKS]

Processor time, not the wall clock: xdotool's own start between clicks is far longer than a click.
"""

import os
import subprocess
import sys
import tempfile
import time


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    binary = sys.argv[1]
    scale = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    clicks = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    display = ":%d" % (90 + os.getpid() % 100)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1200x24"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    home = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, XDG_RUNTIME_DIR=home)
    env.pop("WAYLAND_DISPLAY", None)
    program = None
    try:
        time.sleep(1)
        program = subprocess.Popen([binary, "--scale", str(scale), "--seed", "1"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)

        def xdotool(*args):
            return subprocess.run(["xdotool", *args], env=env, capture_output=True,
                                  text=True).stdout

        window = xdotool("search", "--name", "Lottery").split()[0]
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", window).split())
        left, top = int(geometry["X"]), int(geometry["Y"])

        def click(x, y):
            xdotool("mousemove", str(left + x * scale), str(top + y * scale), "click", "1")

        click(125, 316)  # the main window's button of the Frequency Analyzer
        time.sleep(0.5)
        before = cpu_seconds(program.pid)
        for i in range(clicks):
            xdotool("mousemove", str(left + 5 * scale), str(top + (200 + i % 2) * scale))
        moves = cpu_seconds(program.pid) - before
        before, server_before = cpu_seconds(program.pid), cpu_seconds(server.pid)
        for i in range(clicks):
            click(476 if i % 2 == 0 else 372, 454)
        time.sleep(0.5)
        spent = cpu_seconds(program.pid) - before
        server_spent = cpu_seconds(server.pid) - server_before
        print("scale %d: a click %.2f ms in the program and %.2f ms in the X server; a move that"
              " changes nothing %.2f ms (over %d each)" %
              (scale, spent * 1000 / clicks, server_spent * 1000 / clicks, moves * 1000 / clicks,
               clicks))
    finally:
        if program is not None:
            program.kill()
        server.kill()


if __name__ == "__main__":
    main()
