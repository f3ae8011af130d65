#!/usr/bin/env python3
"""Drives qel-client in a real window, as a person would: starts Xvfb, opens the client,
learns where objects are in window pixels from the report file the client keeps writing
(--object-report, letterboxing applied), clicks, drags and types with xdotool, waits on
the client's log, and has the client write its frames as screenshots. Standard library only.

    with GuiSession(client, scene="WidgetGallery") as gui:
        gui.click("UI Root/Button")
        gui.wait_log("button clicked 1")

Every tap on an object goes through wait_tappable: the object on screen, at rest over the
client's frames and open to touch by the report (its inputHolds and the channels they shut,
its modal, the object's own "touch"). Every wait is
bounded in the client's own frames as well as in seconds (Budget), so a loaded machine's
slow client is waited for and a client that draws on without the awaited thing still fails,
saying what it saw.
"""
import argparse
import fnmatch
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

# The client's logic runs this many frames a second (libdef::FPS): a wait of T seconds may
# last T * CLIENT_FPS of the client's drawn frames.
CLIENT_FPS = 30
# A client that draws fewer frames than its budget (a loaded machine) is waited for up to
# this many times a wait's seconds, and no longer.
SLOW_CLIENT_STRETCH = 3
# Frames an object must stand still (its centre and its alpha unchanged) to take a tap.
REST_FRAMES = 10
# Below this alpha an object counts as faded out: it is on the list but takes no tap.
TAP_ALPHA = 0.05
# After a tap, the frames with touch open that the client is given to answer it before the
# next tap of the same kind.
ANSWER_FRAMES = 45
# How long a client asked to end is given to end on its own before it is killed, and how long
# a killed process (a client, its X server, the local server) is given to be gone: a sanitized
# client's address space takes the kernel many seconds to tear down on a loaded machine.
STOP_SECONDS = 60


def _end(proc):
    """Asks a helper process to end, and kills it if it has not within STOP_SECONDS."""
    proc.terminate()
    try:
        proc.wait(timeout=STOP_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=STOP_SECONDS)


def _cpu_seconds(pid):
    """The user and system time a process has had, in seconds (0 once it is gone)."""
    try:
        fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return 0.0


class Budget:
    """How long one wait may go on, counted in the client's own frames (the report's frame) as
    well as in seconds. It runs out once the client has drawn its frames (seconds x
    CLIENT_FPS unless given) since the wait began and the seconds have passed, so a client
    that keeps drawing without the awaited thing coming true fails; a slow client, drawing
    fewer frames than that on a loaded machine, is waited for longer, up to the hard cap (a
    few times the seconds), whatever it drew. Before the client's first report its CPU time
    stands for its frames: a client starting on a loaded machine gets little of it."""

    def __init__(self, gui, what, seconds, frames=None, cap=None, state=None):
        self.gui, self.what, self.state = gui, what, state
        self.seconds = float(seconds)
        self.frames = int(frames if frames is not None else self.seconds * CLIENT_FPS)
        self.cap = float(cap if cap is not None else max(self.seconds * SLOW_CLIENT_STRETCH, self.seconds))
        self.start = time.monotonic()
        self.first_frame = gui.frame()
        self.first_cpu = gui.cpu_seconds()

    def elapsed(self):
        return time.monotonic() - self.start

    def drawn(self):
        """The client's frames since the wait began."""
        frame = self.gui.frame()
        if self.first_frame is not None and frame is not None:
            return frame - self.first_frame
        return max(frame or 0, int((self.gui.cpu_seconds() - self.first_cpu) * CLIENT_FPS))

    def over(self):
        elapsed = self.elapsed()
        return elapsed >= self.cap or (elapsed >= self.seconds and self.drawn() >= self.frames)

    def check(self, state=None):
        """Raises GuiError when the client has exited or the budget is spent; state (a text,
        or a callable giving one; the budget's own unless given) says what the client showed."""
        self.gui.check_alive(self.what)
        if self.over():
            raise GuiError(self.failure(state or self.state))

    def failure(self, state=None):
        if callable(state):
            state = state()
        elapsed, drawn = self.elapsed(), self.drawn()
        why = ("the client drew its frames without it" if drawn >= self.frames
               else "the hard cap passed while the client drew few frames")
        report = self.gui._report() or {}
        holds = state if state else (f"inputHolds {report.get('inputHolds')}, modal {report.get('modal')}, "
                                     f"scene {report.get('scene')}")
        return (f"timed out waiting for {self.what}: {why} ({drawn} of {self.frames} frames drawn in "
                f"{elapsed:.0f} s; {self.seconds:.0f} s, cap {self.cap:.0f} s)\n{holds}"
                f"\n--- log ---\n{self.gui.log()[-3000:]}")


class Rest:
    """A tap's target followed over the client's reports: whether a tap on it would be taken
    now. It must be on screen (in the report with a centre, not clipped by a panel, at least
    TAP_ALPHA opaque), at rest (its centre and its alpha unchanged over frames of the
    client's frames: a page still sliding or fading takes no touch), and touch open to it
    (touch_open_to: the holds of the report's inputHolds, its modal, the object's own
    "touch")."""

    def __init__(self, path, frames=REST_FRAMES, alpha=TAP_ALPHA):
        self.path, self.frames, self.alpha = path, frames, alpha
        self.report, self.object = {}, None
        self.pose, self.since = None, None

    def see(self, report):
        """Takes the latest report; whether the target takes a tap now."""
        self.report = report or {}
        self.object = self.report.get("objects", {}).get(self.path)
        frame = self.report.get("frame")
        pose = None
        if self.on_screen():
            pose = (tuple(self.object["center"]), self.object.get("alpha", 1.0))
        if pose != self.pose or frame is None or self.since is None:
            self.pose, self.since = pose, frame
        return self.ready()

    def on_screen(self):
        o = self.object
        return bool(o and "center" in o and o.get("visible", True) and o.get("alpha", 1.0) >= self.alpha)

    def still(self):
        frame = self.report.get("frame")
        return 0 if frame is None or self.since is None or self.pose is None else frame - self.since

    def ready(self):
        return self.on_screen() and self.still() >= self.frames and touch_open_to(self.report, self.path)

    def point(self):
        return int(round(self.object["center"][0])), int(round(self.object["center"][1]))

    def state(self):
        """What held the tap back, for a failure's message."""
        r = self.report
        return (f"inputHolds {r.get('inputHolds')} (shut: {r.get('inputShut')}), modal {r.get('modal')}, "
                f"scene {r.get('scene')}; {self.path}: "
                f"{self.object if self.object is not None else 'not in the report'}, "
                f"at rest for {self.still()} of {self.frames} frames")


def touch_open_to(report, path):
    """Whether a tap on path (None: on the screen under any modal) reaches it by the report. While a modal object is up (the request
    error dialog) only the modal's own objects take touches, whatever the holds say.
    Otherwise no hold of inputHolds may shut the event channel, through which every tap
    reaches its object (the report's inputShut names the channels the holds shut: a
    screen's hold on touch polling alone leaves its buttons their taps); and the object must
    not refuse touches itself ("touch" false: its collider off, as a button switched off or
    held by its family's switch, or a button whose click waits on the touch polling)."""
    report = report or {}
    o = report.get("objects", {}).get(path) or {} if path else {}
    if o.get("touch") is False:
        return False
    modal = report.get("modal")
    if modal:
        return bool(path) and (path == modal or path.startswith(modal + "/"))
    if "inputShut" in report:
        return "events" not in report["inputShut"]
    return not report.get("inputHolds", ["no report"])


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
        _end(self.proc)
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

    def new_accounts(self, status=None, **fields):
        """Accounts the server registers from now on start with these fields of its control's
        POST account (status merged over past the main tutorial, state 19): the device's first
        start then logs in as a player past the tutorial, with no start of its own to register
        first and no road from the title."""
        self.server.control("POST", "settings", {"new_accounts": dict(
            fields, status=dict({"maintutorial": "19"}, **(status or {})))})

    def at_home(self, *extra, timeout=120, status=None, **fields):
        """A session started at the home of a prepared account past the tutorial (see
        new_accounts), once the home is reached and its news closed."""
        self.new_accounts(status, **fields)
        return _AtHome(self, self.session("MainMenu", *extra, timeout=timeout))

    def screen_problems_now(self, gui, name, known=()):
        """The screen's problems by screen_problems on its frame after some frames of rest,
        as lines naming it, less those matching known (fnmatch patterns of lines left for
        later, each said where it is given) and KNOWN_ELSEWHERE."""
        gui._frames_pass(30)
        shot = self.dir / f"screen_{name}.png"
        gui.screenshot(shot, keep_report=True)
        lines = [f"{name}: {line}" for line in screen_problems(gui.frame_report(shot))]
        # What moves (a capped level's cycling colour, a banner strip sliding by) may pass a
        # moment over or near something; only what still stands some frames later is a
        # problem of the screen.
        if lines:
            gui._frames_pass(25)
            later = self.dir / f"screen_{name}_later.png"
            gui.screenshot(later, keep_report=True)
            again = {_problem_key(line) for line in screen_problems(gui.frame_report(later))}
            lines = [line for line in lines if _problem_key(line.split(": ", 1)[1]) in again]
        patterns = (*KNOWN_ELSEWHERE, *known)
        return [line for line in lines if not any(fnmatch.fnmatchcase(line, p) for p in patterns)]

    def assert_screen_reads(self, gui, name, known=()):
        problems = self.screen_problems_now(gui, name, known)
        self.assertEqual(problems, [], "\n" + "\n".join(problems))

    def close_the_news(self, gui):
        """A player past the tutorial meets the news on the day's first visit to the home; the
        back key closes it, as a player would, and the info column is back."""
        close = "OverUIRoot/Camera/NewsPanel/MenuWebView/TitleBar/Close"
        gui.wait(lambda: gui.shown(close, 0.9), "the news page")
        budget = gui.budget("the home's info column after the news", 60)
        while gui.shown(close):
            budget.check()
            gui.key("Escape")
            gui.open_frames_or(ANSWER_FRAMES, lambda: not gui.shown(close), budget=budget)


class _AtHome:
    """The session of DeviceCase.at_home: started, the home reached and its news closed."""

    def __init__(self, case, session):
        self.case, self.session = case, session

    def __enter__(self):
        gui = self.session.__enter__()
        try:
            gui.wait_log("MainMenu: home data applied")
            self.case.close_the_news(gui)
        except BaseException:
            self.session.__exit__(*sys.exc_info())
            raise
        return gui

    def __exit__(self, *exc):
        return self.session.__exit__(*exc)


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
            self.proc.wait(timeout=STOP_SECONDS)

    def stop(self):
        # A client ending on its own writes its last frame (--screenshot) and the sanitizers'
        # leak report on the way out, which takes seconds on a busy machine; only one that
        # hangs is killed.
        if self.proc and self.proc.poll() is None:
            _end(self.proc)
        if self.xvfb and self.xvfb.poll() is None:
            _end(self.xvfb)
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

    def frame(self):
        """The client's drawn frames by its latest report (None before the first)."""
        return (self._report() or {}).get("frame")

    def cpu_seconds(self):
        return _cpu_seconds(self.proc.pid) if self.proc else 0.0

    def check_alive(self, what):
        if self.proc and self.proc.poll() is not None:
            raise GuiError(f"the client exited ({self.proc.returncode}) waiting for {what}\n{self.log()[-3000:]}")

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

        self.wait(ready, f"object {path} on screen (not clipped)",
                  state=lambda: f"{path}: {self.object(path)}")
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

        self.wait(still, f"{path} to come to rest",
                  state=lambda: f"{path}: {self.object(path)}, at {since.get('c')} since frame {since.get('frame')}")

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

    def touch_open(self, path=None):
        """Whether a tap reaches path now (touch_open_to)."""
        return touch_open_to(self._report(), path)

    def text_of(self, path):
        o = self.object(path)
        return o.get("text") if o else None

    # --- waiting ---
    def budget(self, what, timeout=None, frames=None, state=None):
        """A wait's bound (see Budget): timeout seconds (the session's unless given) and as
        many of the client's frames, stretched for a slow client up to the hard cap; state (a
        callable) says in its failure what the client showed."""
        return Budget(self, what, timeout or self.timeout, frames, state=state)

    def wait(self, predicate, what, timeout=None, frames=None, state=None):
        """Until predicate() holds, within a Budget of timeout seconds and frames; state (a
        text or a callable) goes into the failure's message beside the touch holds."""
        budget = self.budget(what, timeout, frames, state)
        while True:
            self.check_alive(what)
            if predicate():
                return
            budget.check()
            time.sleep(0.05)

    def wait_log(self, fragment, timeout=None):
        self.wait(lambda: fragment in self.log(), f"log line containing {fragment!r}", timeout)

    def wait_tappable(self, path, alpha=TAP_ALPHA, frames=REST_FRAMES, timeout=None):
        """Until a tap on path would be taken (see Rest: on screen, at rest over frames of the
        client's frames, touch open to it by inputHolds and modal); its centre in window
        pixels. Fails within its Budget saying what held touch: the holds, the modal and the
        object's last state."""
        rest = Rest(path, frames, alpha)
        self.wait(lambda: rest.see(self._report()), f"{path} to take a tap", timeout, state=rest.state)
        return rest.point()

    def open_frames_or(self, count, done, path=None, budget=None):
        """Until done() holds or the client has drawn count frames with touch open (to path,
        when given) since now: a tap that sent a request is answered only once the request is
        back, and a slow client is not tapped twice for one answer. Bounded by budget (its own
        of the session's timeout unless given)."""
        budget = budget or self.budget(f"{count} frames with touch open", frames=count)
        last = self.frame() or 0
        opened = 0
        while not done():
            report = self._report() or {}
            frame = report.get("frame", last)
            if touch_open_to(report, path):
                opened += frame - last
            last = frame
            if opened >= count:
                return
            budget.check()
            time.sleep(0.05)

    def frames_or(self, count, done, budget=None):
        """Until done() holds or the client has drawn count more frames: the pause between
        touches that need no open touch (a key, a touch on the board), in the client's time."""
        budget = budget or self.budget(f"{count} frames drawn", frames=count)
        start = self.frame()
        while not done():
            now = self.frame()
            if start is None:
                start = now
            elif now is not None and now - start >= count:
                return
            budget.check()
            time.sleep(0.05)

    def _frames_pass(self, count, timeout=20.0):
        """Waits until the client has drawn count more frames (by its report), so that an
        action on a slow machine is not over within one frame; a client that draws none for
        the hard cap fails."""
        start = self.frame()
        if start is None:
            self.wait(lambda: self.frame() is not None, "the client's first report", timeout)
            start = self.frame()
        self.wait(lambda: (self.frame() or start) - start >= count, f"{count} frames drawn", timeout)

    # --- acting ---
    def _xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30)
        if check and r.returncode != 0:
            raise GuiError(f"xdotool {' '.join(args)} failed: {r.stderr.strip()}")
        return r.stdout

    def _move(self, x, y):
        self._xdotool("mousemove", "--window", self.window, str(x), str(y))

    def click(self, path, alpha=TAP_ALPHA):
        """A finger's tap (a few frames held) on path, once it takes one (wait_tappable)."""
        self.click_at(*self.wait_tappable(path, alpha))

    def plain_click(self, path, alpha=TAP_ALPHA):
        """A mouse click as a desktop makes it: press and release at once, usually inside
        one of the client's frames; on path once it takes a tap (wait_tappable)."""
        self.plain_click_at(*self.wait_tappable(path, alpha))

    def click_first_shown(self, paths, alpha=TAP_ALPHA, plain=False, frames=ANSWER_FRAMES):
        """Taps the first of paths to take a tap (see Rest) within frames of the client's
        frames (plain: pressed and released at once); the one tapped, or None."""
        rests = [Rest(path, alpha=alpha) for path in paths]
        budget = self.budget(f"one of {paths} to take a tap", frames / CLIENT_FPS, frames)
        while not budget.over():
            self.check_alive(f"one of {paths}")
            report = self._report()
            ready = [rest for rest in rests if rest.see(report)]
            if ready:
                (self.plain_click_at if plain else self.click_at)(*ready[0].point())
                return ready[0].path
            time.sleep(0.05)
        return None

    def click_until(self, path, done, what, alpha=TAP_ALPHA, every=ANSWER_FRAMES, timeout=None, plain=False,
                    also=()):
        """Taps path whenever it takes a tap (see Rest) until done() holds: a page that takes
        no touch while it still animates takes a later one, as a player would press again.
        While path takes none, the first of also that does is tapped instead (a talk read on
        before the button it covers opens). After each tap the client is given every frames
        with touch open to answer before the next. Plain clicks suit what a press held a few
        slow frames would turn into a hold."""
        rests = [Rest(path, alpha=alpha)] + [Rest(other) for other in also]
        budget = self.budget(f"{what} (tapping {path})", timeout,
                             state=lambda: "\n".join(rest.state() for rest in rests))
        while not done():
            budget.check()
            report = self._report()
            ready = [rest for rest in rests if rest.see(report)]
            if not ready:
                time.sleep(0.05)
                continue
            (self.plain_click_at if plain else self.click_at)(*ready[0].point())
            self.open_frames_or(every, done, ready[0].path, budget)

    def click_at(self, x, y):
        self._move(x, y)
        self._frames_pass(2)
        self._xdotool("mousedown", "1")
        time.sleep(0.15)  # a few frames held, as a finger would
        self._frames_pass(3)
        self._xdotool("mouseup", "1")

    def plain_click_at(self, x, y):
        self._move(x, y)
        self._frames_pass(2)
        self._xdotool("click", "1")

    def drag(self, path, dx, dy, steps=12):
        x, y = self.wait_tappable(path)
        self.drag_at(x, y, x + dx, y + dy, steps)

    def drag_at(self, x0, y0, x1, y1, steps=12):
        """A drag whose every step the client sees in a frame of its own."""
        self._move(x0, y0)
        self._frames_pass(2)
        self._xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            self._frames_pass(1)
            self._move(int(x0 + (x1 - x0) * i / steps), int(y0 + (y1 - y0) * i / steps))
        self._frames_pass(2)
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


# Problems of screen_problems that every screen shows until a change of their own lands:
# the guerrilla event window is being moved off the screens it covers.
KNOWN_ELSEWHERE = ("*EventInfoGroup*",)

# A label's text against the colour it stands on: closer than this (the three channels'
# differences summed, 0..765) and it does not read.
def _problem_key(line):
    """A problem line without the figures that change from frame to frame (colours in
    brackets): what it is and where."""
    return line.split(" (")[0]


COLOUR_PROBLEM = "its background's colour: "
UNREADABLE_CONTRAST = 60
# Text whose lines are shorter than this in window pixels is too small to read.
SMALLEST_LINE = 16
# Rectangles that meet by less than this many pixels each way do not overlap.
OVERLAP_SLACK = 2


def _box(o):
    r = o.get("draw") or o.get("rect")
    return (r[0], r[1], r[0] + r[2], r[1] + r[3]) if r else None


def _meet(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])


def _inside(inner, outer, slack=OVERLAP_SLACK):
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack and
            inner[2] <= outer[2] + slack and inner[3] <= outer[3] + slack)


def _colour(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) for i in (0, 2, 4))


def _nested(a, b):
    return a.startswith(b + "/") or b.startswith(a + "/")


def _strip_codes(text):
    out, i = [], 0
    while i < len(text):
        if text.startswith("[-]", i):
            i += 3
            continue
        if text[i] == "[":
            end = text.find("]", i)
            if end in (i + 7, i + 9) and all(c in "0123456789abcdefABCDEF" for c in text[i + 1:end]):
                i = end + 1
                continue
        out.append(text[i])
        i += 1
    return "".join(out).strip()


def _cover_test(report):
    """A function of an object (path, its entry, its box) giving what hides it, if anything:
    something opaque drawn after it that holds it whole and is none of its own (a dialog's
    window, a lesson's mask over the screen)."""
    objects = report.get("objects", {})
    coverers = [(p, o["order"], _box(o)) for p, o in objects.items()
                if "order" in o and "text" not in o and o.get("visible", True) and _box(o)
                and o.get("alpha", 1.0) >= 0.5 and o.get("drawAlpha", 1.0) >= 0.5]

    def covered(path, o, box):
        order = o.get("order")
        if order is None:
            return None
        return next((p for p, at, cover in coverers
                     if at > order and _inside(box, cover) and not _nested(path, p)), None)
    return covered


def uncovered(report, path):
    """Whether path shows in the report and nothing opaque drawn after it hides it."""
    o = (report or {}).get("objects", {}).get(path)
    if not o or "center" not in o or not o.get("visible", True) or _box(o) is None:
        return False
    return not _cover_test(report)(path, o, _box(o))


def screen_problems(report, allow=()):
    """What a player could not read or could not tell apart on the screen of a frame report
    (a screenshot's, which says what each label stands on): a list of lines, empty when the
    screen is sound. Among the buttons and labels that show (on screen, opaque, drawn, and not
    under an opaque picture drawn after them): no two overlap unless one holds the other or
    their layout puts them in one overlap group; every button says what it does by a label
    inside it or a picture marked as its caption; no label runs out of the window or of the
    button or picture it sits on, nor stands on its own colour, nor prints lines too small to
    read. allow: fnmatch patterns of lines known and left for later, each said in the caller."""

    objects = report.get("objects", {})
    width, height = report.get("window", [720, 1240])
    window = (0, 0, width, height)

    def shows(o):
        return (o.get("visible", True) and "center" in o and o.get("alpha", 1.0) >= TAP_ALPHA
                and o.get("drawAlpha", 1.0) >= TAP_ALPHA and _box(o) is not None)

    covered = _cover_test(report)

    def parts(path):
        """The drawn pieces of an object: its own widget and those under it."""
        return [p for p, o in objects.items()
                if (p == path or p.startswith(path + "/")) and "order" in o and shows(o)]

    labels, buttons, hidden = {}, {}, {}
    for path, o in objects.items():
        if not shows(o):
            continue
        box = _box(o)
        if o.get("button"):
            # A button shows while any piece of it shows: a plate, its caption.
            if any(not covered(p, objects[p], _box(objects[p])) for p in parts(path)):
                buttons[path] = box
        elif "text" in o and _strip_codes(o["text"]) and "order" in o:
            under = covered(path, o, box)
            if under:
                hidden[path] = under
            else:
                labels[path] = box
    def parent(path):
        return path.rsplit("/", 1)[0]

    def content_of(label, button):
        """A label the layout puts on a button beside it: under the button's own parent and
        lying inside it (a plate and its caption as siblings)."""
        return label.startswith(parent(button) + "/") and _inside(labels[label], buttons[button])

    problems = []
    seen = sorted({**buttons, **labels}.items())
    for i, (a, box_a) in enumerate(seen):
        for b, box_b in seen[i + 1:]:
            if _nested(a, b):
                continue
            if (a in labels and b in buttons and content_of(a, b)) or \
                    (b in labels and a in buttons and content_of(b, a)):
                continue
            group = objects[a].get("group")
            if group and group == objects[b].get("group"):
                continue
            w, h = _meet(box_a, box_b)
            if w > OVERLAP_SLACK and h > OVERLAP_SLACK:
                problems.append(f"overlap: {a} | {b}")
    for path, box in sorted(buttons.items()):
        # A button switched off (an empty slot of a list) says nothing until it takes taps.
        if objects[path].get("touch") is False:
            continue
        inner = [p for p in objects if p == path or p.startswith(path + "/")]
        captioned = any((p in labels and _meet(labels[p], box)[0] > 0) or
                        (objects[p].get("caption") and shows(objects[p])) for p in inner) or \
            any(content_of(p, path) for p in labels if not _nested(p, path))
        if not captioned:
            under = sorted({hidden[p] for p in inner if p in hidden})
            problems.append(f"no caption: {path}" + (f" (its caption under {', '.join(under)})" if under else ""))
    # Pictures drawn over part of a label hide that part (an icon over a name): a label is
    # either wholly under a window (not shown) or wholly readable.
    pictures = [(p, o["order"], _box(o)) for p, o in objects.items()
                if "order" in o and "text" not in o and shows(o) and o.get("drawAlpha", 1.0) >= 0.9
                and ("sprite" in o or "texture" in o)]
    for path, box in sorted(labels.items()):
        o = objects[path]
        over = sorted(p for p, at, pbox in pictures
                      if at > o["order"] and not _nested(path, p) and
                      min(_meet(box, pbox)) > OVERLAP_SLACK)
        if over:
            problems.append(f"under a picture: {path} by {', '.join(over)}")
        # A picture beside it in its row that the text runs into (an icon over a name): not its
        # plate (which holds it) nor a mark inside it.
        into = sorted(p for p, at, pbox in pictures
                      if parent(p) == parent(path) and min(_meet(box, pbox)) > OVERLAP_SLACK
                      and not _inside(box, pbox) and not _inside(pbox, box))
        if into:
            problems.append(f"across a picture: {path} and {', '.join(into)}")
        if not _inside(box, window):
            problems.append(f"outside the window: {path}")
        # What it sits on: the nearest button above it, else the nearest larger picture.
        holder = None
        parts = path.split("/")
        for n in range(len(parts) - 1, 0, -1):
            up = "/".join(parts[:n])
            u = objects.get(up)
            if not u or not shows(u) or up in labels:
                continue
            ub = _box(u)
            if up in buttons or ("sprite" in u and
                                 (ub[2] - ub[0]) * (ub[3] - ub[1]) > (box[2] - box[0]) * (box[3] - box[1])):
                holder = up
                break
        # A label on a plate of its own beside it (a tag's window) is held by that plate.
        plates = [q for q, u in objects.items() if parent(q) == parent(path) and q != path and
                  "sprite" in u and shows(u) and _inside(box, _box(u))]
        if holder and not plates and not _inside(box, _box(objects[holder])):
            problems.append(f"outside its holder: {path} in {holder}")
        if "color" in o and "background" in o:
            text, ground = _colour(o["color"]), _colour(o["background"])
            if sum(abs(x - y) for x, y in zip(text, ground)) < UNREADABLE_CONTRAST:
                problems.append(f"{COLOUR_PROBLEM}{path} ({o['color']} on {o['background']})")
        lines = max(1, o.get("lines", 1))
        if (box[3] - box[1]) / lines < SMALLEST_LINE:
            problems.append(f"too small: {path}")
    return [p for p in problems if not any(fnmatch.fnmatchcase(p, pattern) for pattern in allow)]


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
