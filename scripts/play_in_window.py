#!/usr/bin/env python3
"""Plays the real client in a real window against the real sandbox, with real mouse and key events.

From an empty data folder it accepts the terms and the download, signs in as a guest, creates a knight, enters the
world, lets automatic hunting kill a monster, and quits by the back key. It runs under its own Xvfb server, follows the
game by the sandbox's --events lines, and fails with the last lines of both programs when a step does not come.
"""

import argparse
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720

# Where the buttons are in a 1280x720 window, from the top left. They come from the layouts.
TERMS_ACCEPT_ALL = (755, 600)
BOX_OK = (741, 436)
BOX_SINGLE_OK = (640, 436)
GUEST = (640, 430)
TAP_TO_START = (640, 516)
CREATE = (1115, 660)
NAME_FIELD = (640, 384)
NAME_OK = (741, 444)
ENTER_WORLD = (1120, 660)
SKIP_STORY = (1024, 457)
QUEST_CONFIRM = (781, 571)
TAP_TO_CONTINUE = (640, 536)
QUEST_PANEL = (1130, 150)
BOX_TRAVEL_OK = (640, 486)
AUTO = (1126, 648)


class Program:
    """A child process whose output lines are read in the background."""

    def __init__(self, name, command, env):
        self.name = name
        self.lines = queue.Queue()
        self.seen = []
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for_line(self, predicate, seconds):
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            try:
                line = self.lines.get(timeout=min(left, 0.5))
            except queue.Empty:
                if self.process.poll() is not None and self.lines.empty():
                    return None
                continue
            self.seen.append(line)
            if predicate(line):
                return line
        return None

    def drain(self):
        while not self.lines.empty():
            self.seen.append(self.lines.get())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.drain()


class Play:
    def __init__(self, bin_folder, keep, shots):
        self.bin = bin_folder
        self.keep = keep
        self.shots = shots
        self.shot_count = 0
        self.folder = Path(tempfile.mkdtemp(prefix="vosk-play-"))
        self.programs = []
        self.env = {key: value for key, value in os.environ.items() if key not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.env["SDL_AUDIODRIVER"] = "dummy"

    def start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                      "-nolisten", "tcp", "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"

    def start(self, name, *command):
        program = Program(name, list(command), self.env)
        self.programs.append(program)
        return program

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, stdout=subprocess.DEVNULL)

    def tap(self, point, pause=1.5):
        self.xdotool("mousemove", *point, "click", "1")
        time.sleep(pause)
        self.shoot()

    def shoot(self):
        """With --shots, saves the screen after each step, when xwd and ImageMagick are there."""
        if not self.shots or not shutil.which("xwd"):
            return
        self.shot_count += 1
        picture = self.shots / f"{self.shot_count:02}.png"
        dump = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True)
        subprocess.run(["convert", "xwd:-", str(picture)], input=dump.stdout, capture_output=True)

    def fail(self, what):
        for program in self.programs:
            program.stop()
            print(f"--- the last lines of {program.name}:", *program.seen[-40:], sep="\n")
        raise SystemExit(f"The play-through failed: {what}")

    def expect_event(self, sandbox, event, seconds=60):
        if not sandbox.wait_for_line(lambda line: line.startswith("event " + event), seconds):
            self.fail(f"no '{event}' from the sandbox within {seconds} s")

    def run(self):
        self.start_display()
        sandbox = self.start("vosk-sandbox", self.bin / "vosk-sandbox", "--port", "0", "--events")
        ready = sandbox.wait_for_line(lambda line: line.startswith("ready "), 60)
        if not ready:
            self.fail("the sandbox did not start")
        client = self.start("vosk", self.bin / "vosk", "--config-host", ready.split()[1], "--data-dir",
                            self.folder / "data", "--size", f"{WIDTH}x{HEIGHT}")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Vosk"], env=self.env, timeout=60,
                       check=True, stdout=subprocess.DEVNULL)
        time.sleep(3)
        self.shoot()

        self.tap(TERMS_ACCEPT_ALL)
        self.tap(BOX_OK, pause=8)  # the download of the sample game
        self.tap(GUEST)
        self.tap(TAP_TO_START)
        self.expect_event(sandbox, "signed-in")
        time.sleep(2)
        self.tap(CREATE)
        self.tap(NAME_FIELD, pause=0.5)
        self.xdotool("type", "--delay", "60", "Aldric")
        time.sleep(0.5)
        self.tap(NAME_OK)
        self.tap(BOX_OK)
        self.expect_event(sandbox, "created Aldric")
        self.tap(BOX_SINGLE_OK)
        self.tap(ENTER_WORLD)
        self.expect_event(sandbox, "entered Aldric", seconds=90)
        time.sleep(3)
        self.shoot()
        self.tap(SKIP_STORY)  # the elder's welcome
        self.tap(QUEST_CONFIRM)  # the first quest
        self.tap(TAP_TO_CONTINUE)  # the hunting hint
        self.tap(QUEST_PANEL)  # travel to the quest's field
        self.tap(BOX_TRAVEL_OK)
        self.expect_event(sandbox, "entered Aldric 2")
        time.sleep(4)
        self.shoot()
        self.tap(AUTO)
        self.expect_event(sandbox, "killed Aldric", seconds=180)
        self.shoot()

        # The back key closes what is open, one thing at a time, and then asks whether to leave. Quest steps may still
        # open, so it skips them and confirms until the client has gone.
        for _ in range(8):
            self.tap(SKIP_STORY, pause=1)
            self.xdotool("key", "Escape")
            time.sleep(1.5)
            self.shoot()
            self.tap(BOX_OK)
            if client.process.poll() is not None:
                break
        try:
            status = client.process.wait(30)
        except subprocess.TimeoutExpired:
            self.fail("the client did not quit after the back key and the confirmation")
        client.drain()
        if status != 0:
            self.fail(f"the client ended with status {status}")
        errors = [line for line in client.seen if "error" in line.lower()]
        if errors:
            self.fail("the client logged errors:\n" + "\n".join(errors))
        print("The play-through reached the world, killed a monster and quit cleanly.")

    def close(self):
        for program in self.programs:
            program.stop()
        if hasattr(self, "xvfb"):
            self.xvfb.terminate()
            self.xvfb.wait()
        if not self.keep:
            shutil.rmtree(self.folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder, such as build/release")
    parser.add_argument("--keep", action="store_true", help="keep the data folder")
    parser.add_argument("--shots", type=Path, help="save a picture of the screen after each step in this folder")
    arguments = parser.parse_args()
    if arguments.shots:
        arguments.shots.mkdir(parents=True, exist_ok=True)
    play = Play(arguments.build.resolve() / "bin", arguments.keep, arguments.shots)
    try:
        play.run()
    finally:
        play.close()


if __name__ == "__main__":
    sys.exit(main())
