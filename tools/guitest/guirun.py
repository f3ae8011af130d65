#!/usr/bin/env python3
"""Drives qel-client in a real window, as a person would: starts Xvfb, opens the client,
learns where objects are in window pixels from the report file the client keeps writing
(--object-report, letterboxing applied), clicks, drags and types with xdotool, waits on
the client's log, and has the client write its frames as screenshots. Standard library only.

    with GuiSession(client, scene="WidgetGallery") as gui:
        gui.click("UI Root/Button")
        gui.wait_log("button clicked 1")
"""
import argparse
import json
import os
import pathlib
import select
import shutil
import subprocess
import tempfile
import struct
import sys
import unittest
import urllib.request
import time
import zlib


class GuiError(AssertionError):
    pass


ROOT = pathlib.Path(__file__).resolve().parents[2]


class LocalServer:
    """The local game server on a fresh data folder, with its control endpoint; faults as
    the server's own --fault arguments ("login:drop:1"); debug_kinds: its debug profile."""

    def __init__(self, bundles=None, faults=(), debug_kinds=False):
        self.data = tempfile.TemporaryDirectory(prefix="qel_gui_server_")
        args = [sys.executable, str(ROOT / "tools" / "localserver" / "run"), "--http", "--control",
                "--data-dir", self.data.name]
        if bundles:
            args += ["--bundles", bundles]
        for fault in faults:
            args += ["--fault", fault]
        if debug_kinds:
            args.append("--debug-kinds")
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        first = self.proc.stdout.readline()
        self.info = dict(part.split("=", 1) for part in first.split() if "=" in part)

    def args(self):
        return ["--api-url", self.info["api"], "--asset-url", self.info["asset"]]

    def control(self, method, name, body=None):
        """One call of the control endpoint ("GET", "account"; "POST", "faults", {...})."""
        data = json.dumps(body or {}).encode() if method == "POST" else None
        request = urllib.request.Request(self.info["control"] + name, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer)

    def requests(self):
        """The requests the server received, oldest first (the control endpoint's log)."""
        return self.control("GET", "requests")["requests"]

    def paths(self):
        return [r["path"] for r in self.requests()]

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        self.proc.stdout.close()
        self.data.cleanup()


class DeviceCase(unittest.TestCase):
    """A case played on one device against a local server of its own: every session of the
    case shares one client data folder, as one device started again and again. The caller sets
    client and bundles (from its --client and --bundles) before the cases run."""
    client = None
    bundles = None

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="qel_gui_device_")
        self.addCleanup(self.tmp.cleanup)
        self.dir = pathlib.Path(self.tmp.name)
        self.data = self.dir / "client"
        self.server = LocalServer(self.bundles)
        self.addCleanup(self.server.close)
        self.assertIn("api", self.server.info, "the local server did not start")

    def session(self, scene, *extra, timeout=120):
        args = [*self.server.args(), "--seed", "1", "--scene", scene, "--data-dir", str(self.data), *extra]
        return GuiSession(self.client, extra_args=args, timeout=timeout)

    def close_the_news(self, gui):
        """A player past the tutorial meets the news on the day's first visit to the home; the
        back key closes it, as a player would, and the info column is back."""
        close = "OverUIRoot/Camera/NewsPanel/MenuWebView/TitleBar/Close"
        gui.wait(lambda: gui.shown(close, 0.9), "the news page")
        deadline = time.time() + 60
        while gui.shown(close):
            self.assertLess(time.time(), deadline, "the home's info column after the news")
            gui.key("Escape")
            time.sleep(1.5)


class GuiSession:
    def __init__(self, client, scene=None, extra_args=(), width=720, height=1240, timeout=60.0,
                 screen="1280x1400x24"):
        self.client = str(client)
        self.scene = scene
        self.extra_args = list(extra_args)
        self.width, self.height = width, height
        self.timeout = timeout
        # The X screen; the client sizes its window to fit its height.
        self.screen = screen
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="qel_gui_"))
        self.report_path = self.tmp / "objects.json"
        self.log_path = self.tmp / "client.log"
        self.xvfb = None
        self.proc = None
        self.window = None
        self.env = dict(os.environ)

    # --- life ---
    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        # Xvfb picks a free display number itself and tells it through a pipe: choosing one
        # here by looking for lock files races with other sessions starting at the same time.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                                      "-nolisten", "tcp"],
                                     pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = ""
        deadline = time.time() + 30
        try:
            while not display.endswith("\n"):
                if time.time() > deadline or self.xvfb.poll() is not None:
                    raise GuiError("Xvfb did not start")
                ready, _, _ = select.select([read_end], [], [], 0.1)
                if ready:
                    chunk = os.read(read_end, 16).decode()
                    if not chunk:
                        raise GuiError("Xvfb did not start")
                    display += chunk
        finally:
            os.close(read_end)
        self.env["DISPLAY"] = f":{display.strip()}"
        self.env.pop("SDL_VIDEODRIVER", None)
        self.env["SDL_AUDIODRIVER"] = "dummy"
        args = [self.client, "--object-report", str(self.report_path), "--data-dir", str(self.tmp / "data"),
                "--frames", "100000"]
        if self.scene:
            args += ["--scene", self.scene]
        args += self.extra_args
        self.log_file = open(self.log_path, "w")
        self.proc = subprocess.Popen(args, env=self.env, stdout=self.log_file, stderr=subprocess.STDOUT)
        self.wait(lambda: self._report() and (not self.scene or self._report().get("scene") == self.scene),
                  "the client's first report" + (f" in scene {self.scene}" if self.scene else ""))
        out = self._xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.proc.pid))
        self.window = out.split()[0]
        self._xdotool("windowmove", self.window, "0", "0")
        self._xdotool("windowactivate", "--sync", self.window, check=False)

    def kill(self):
        """Ends the client at once, as a player's swipe or a power cut would: nothing of its
        own ending runs. The X server stays for stop()."""
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(timeout=10)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=5)
        if getattr(self, "log_file", None):
            self.log_file.close()
        if os.environ.get("QEL_GUI_KEEP"):
            print(f"GUI session files kept in {self.tmp}")
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)

    # --- reading ---
    def _report(self):
        try:
            return json.loads(self.report_path.read_text())
        except (OSError, ValueError):
            return None

    def log(self) -> str:
        self.log_file.flush()
        return self.log_path.read_text(errors="replace")

    def object(self, path):
        report = self._report() or {}
        return report.get("objects", {}).get(path)

    def center_of(self, path):
        """Window pixel at the centre of an object's collider (else widget)."""
        found = {}

        def ready():
            o = self.object(path)
            if o and "center" in o and o.get("visible", True):
                found["c"] = o["center"]
                return True
            return False

        self.wait(ready, f"object {path} on screen (not clipped)")
        return int(round(found["c"][0])), int(round(found["c"][1]))

    def wait_still(self, path, frames=10):
        """Waits until an object has not moved for some frames (a list that glides after a drag).
        Counted in the client's frames, not in seconds: on a loaded machine a few frames can take
        longer than any pause, and a list still gliding must not pass for one at rest."""
        since = {}

        def still():
            report = self._report() or {}
            frame = report.get("frame")
            now = (report.get("objects", {}).get(path) or {}).get("center")
            if frame is None or now is None or now != since.get("c"):
                since.update(c=now, frame=frame)
                return False
            return frame - since["frame"] >= frames

        self.wait(still, f"{path} to come to rest")

    def visible_children(self, path):
        """Paths of the direct children of path that show on screen now."""
        prefix = path + "/"
        objects = (self._report() or {}).get("objects", {})
        return [k for k, v in objects.items()
                if k.startswith(prefix) and "/" not in k[len(prefix):] and v.get("visible", True) and "center" in v]

    @staticmethod
    def _on_screen(o, alpha):
        return bool(o and "center" in o and o.get("visible", True) and o.get("alpha", 1.0) >= alpha)

    def shown(self, path, alpha=0.0):
        """On screen now, and at least this opaque (a page fading in or out is on the list
        before and after it shows)."""
        return self._on_screen(self.object(path), alpha)

    def click_first_shown(self, paths, alpha=0.0, plain=False):
        """Clicks the first of paths on screen (plain: pressed and released at once); the one
        clicked, or None."""
        objects = (self._report() or {}).get("objects", {})
        for path in paths:
            o = objects.get(path)
            if self._on_screen(o, alpha):
                point = (int(round(c)) for c in o["center"])
                (self.plain_click_at if plain else self.click_at)(*point)
                return path
        return None

    def click_until(self, path, done, what, alpha=0.0, every=1.5, timeout=None, plain=False):
        """Clicks path whenever it is on screen until done() holds: a page that takes no touch
        while it still animates takes a later one, as a player would press again. Plain clicks
        suit what a press held a few slow frames would turn into a hold."""
        deadline = time.time() + (timeout or self.timeout)
        while not done():
            if time.time() > deadline:
                raise GuiError(f"timed out clicking {path} for {what}\n--- log ---\n{self.log()[-3000:]}")
            if self.proc and self.proc.poll() is not None:
                raise GuiError(f"the client exited ({self.proc.returncode}) clicking {path} for {what}")
            if not self.click_first_shown([path], alpha, plain):
                time.sleep(0.1)
                continue
            end = time.time() + every
            while time.time() < end and not done():
                time.sleep(0.05)

    def text_of(self, path):
        o = self.object(path)
        return o.get("text") if o else None

    def wait(self, predicate, what, timeout=None):
        deadline = time.time() + (timeout or self.timeout)
        while time.time() < deadline:
            if self.proc and self.proc.poll() is not None:
                raise GuiError(f"the client exited ({self.proc.returncode}) waiting for {what}\n{self.log()[-3000:]}")
            if predicate():
                return
            time.sleep(0.05)
        raise GuiError(f"timed out waiting for {what}\n--- log ---\n{self.log()[-3000:]}")

    def wait_log(self, fragment, timeout=None):
        self.wait(lambda: fragment in self.log(), f"log line containing {fragment!r}", timeout)

    # --- acting ---
    def _xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30)
        if check and r.returncode != 0:
            raise GuiError(f"xdotool {' '.join(args)} failed: {r.stderr.strip()}")
        return r.stdout

    def _move(self, x, y):
        self._xdotool("mousemove", "--window", self.window, str(x), str(y))

    def click(self, path):
        x, y = self.center_of(path)
        self.click_at(x, y)

    def _frames_pass(self, count, timeout=10.0):
        """Waits until the client has drawn count more frames (by its report), so that an
        action on a slow machine is not over within one frame."""
        start = (self._report() or {}).get("frame")
        if start is None:
            time.sleep(0.15)
            return
        deadline = time.time() + timeout
        while time.time() < deadline:
            now = (self._report() or {}).get("frame")
            if now is not None and now - start >= count:
                return
            time.sleep(0.02)

    def click_at(self, x, y):
        self._move(x, y)
        self._frames_pass(2)
        self._xdotool("mousedown", "1")
        time.sleep(0.15)  # a few frames held, as a finger would
        self._frames_pass(3)
        self._xdotool("mouseup", "1")

    def plain_click(self, path):
        """A mouse click as a desktop makes it: press and release at once, usually inside
        one of the client's frames."""
        x, y = self.center_of(path)
        self.plain_click_at(x, y)

    def plain_click_at(self, x, y):
        self._move(x, y)
        self._frames_pass(2)
        self._xdotool("click", "1")

    def drag(self, path, dx, dy, steps=12):
        x, y = self.center_of(path)
        self.drag_at(x, y, x + dx, y + dy, steps)

    def drag_at(self, x0, y0, x1, y1, steps=12):
        self._move(x0, y0)
        time.sleep(0.1)
        self._xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(0.04)
            self._move(int(x0 + (x1 - x0) * i / steps), int(y0 + (y1 - y0) * i / steps))
        time.sleep(0.1)
        self._xdotool("mouseup", "1")

    def type_text(self, text):
        self._xdotool("type", "--window", self.window, "--delay", "30", text)

    def key(self, name):
        self._xdotool("key", "--window", self.window, name)

    def screenshot(self, path, timeout=None, keep_report=False) -> bool:
        """The client's next drawn frame written as PNG by the client itself, asked for
        through a request file beside its object report; whether it was written. The
        client writes the frame's own report beside it, kept when asked (frame_report)."""
        request = pathlib.Path(str(self.report_path) + ".shot")
        before = (self._report() or {}).get("shots", 0)
        pathlib.Path(path).unlink(missing_ok=True)
        tmp = request.with_name(request.name + ".tmp")
        tmp.write_text(f"{pathlib.Path(path).resolve()}\n")
        tmp.rename(request)
        self.wait(lambda: not request.exists() and (self._report() or {}).get("shots", 0) > before,
                  f"the screenshot {path}", timeout)
        if not keep_report:
            pathlib.Path(str(pathlib.Path(path).resolve()) + ".json").unlink(missing_ok=True)
        return pathlib.Path(path).exists()

    @staticmethod
    def frame_report(path):
        """The object report of the frame a screenshot shows."""
        return json.loads(pathlib.Path(str(pathlib.Path(path).resolve()) + ".json").read_text())


def board_cell_point(x, y):
    """A board cell's centre in an input tape's pixels of the 720 x 1240 virtual screen,
    counted up from its foot (the block panel's cells are 100 apart)."""
    return 60 + 100 * x, 58 + 100 * y


def write_bottom_rows_tape(path, end):
    """A dig every fifth frame from frame 30 until end, walking the board's three bottom
    rows: digs that keep uniting blocks call up monsters and feed the fever gauge."""
    lines = []
    for frame in range(30, end, 5):
        n = frame // 5
        x, y = board_cell_point(n % 7, n % 3)
        lines += [f"{frame} down 0 {x} {y}", f"{frame + 1} up 0 {x} {y}"]
    pathlib.Path(path).write_text("\n".join(lines) + "\n")


def digest_frame(path):
    """The battle frame of a --digest file's last whole line (-1 before the first)."""
    try:
        lines = pathlib.Path(path).read_text().splitlines()
    except OSError:
        return -1
    for line in reversed(lines):
        try:
            return json.loads(line)["frame"]
        except (ValueError, KeyError):
            continue
    return -1


def main(namespace=None):
    """The main of a window test file: --client, --bundles and --out (a folder for the
    frames kept for people to look at), the rest to unittest (-k NAME runs one case). The
    values go to DeviceCase and, when given a module's globals, to its CLIENT, BUNDLES and
    OUT_DIR."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--bundles", default=None)
    parser.add_argument("--out", default=None)
    args, rest = parser.parse_known_args()
    DeviceCase.client, DeviceCase.bundles = args.client, args.bundles
    if namespace is not None:
        namespace.update(CLIENT=args.client, BUNDLES=args.bundles, OUT_DIR=args.out)
    run = unittest.main(argv=[sys.argv[0], *rest], exit=False)
    # A registration whose -k matches no case (a case renamed) must not pass as a run.
    if run.result.testsRun == 0:
        sys.exit("no case of this file was run")
    sys.exit(0 if run.result.wasSuccessful() else 1)


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG without interlace,
    as the client writes its screenshots."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise GuiError(f"{path} is no PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise GuiError(f"{path}: only 8-bit RGB or RGBA without interlace is read here")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = prev[i]
            corner = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows
