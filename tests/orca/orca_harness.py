"""What the Orca sessions share: a private X server with a window manager, a
private session bus with its own accessibility bus, speech-dispatcher in
Spanish on ALSA's null device, and Orca with its debug file, read line by
line for what it speaks.

A session script calls main() with the function that does its steps; main()
runs that function again inside the private session bus. Every wait is
bounded, and everything started is stopped by its process id at the end.
With FERQUIL_ORCA_KEEP set, the work folder with Orca's debug file is kept.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Orca runs on the system's Python, where its modules are installed.
SYSTEM_PYTHON = "/usr/bin/python3"
SPOKEN = "SPEECH OUTPUT: '"
VOICE = re.compile(r"\s*\{[^{}]*\}$")
# Waits are generous: the machine running the test may be busy.
STARTUP_SECONDS = 90
STEP_SECONDS = 30
# After the expected words, whatever else Orca says for the step.
SETTLE_SECONDS = 2.5
SESSION_SECONDS = 900

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "es"
"""


class Failure(Exception):
    pass


class Processes:
    """What a session started, each in a process group of its own (the
    accessibility bus launcher and speech-dispatcher start helpers), stopped
    by its process id in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            # SIGTERM first lets the inner session stop what it started;
            # Orca ignores SIGTERM, so SIGKILL follows.
            for sig, seconds in ((signal.SIGTERM, 5), (signal.SIGKILL, 10)):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(timeout=seconds)
                    break
                except subprocess.TimeoutExpired:
                    pass


def wait_until(condition, seconds, what):
    print(f"{time.strftime('%H:%M:%S')} waiting for {what}", file=sys.stderr, flush=True)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise Failure("gave up waiting for " + what)


def run(command, seconds=20, **kwargs):
    return subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=seconds, **kwargs)


def spoken_text(line):
    """The text of "12:26:33.821 - SPEECH OUTPUT: 'text' {voice}", where the
    voice's settings may be missing."""
    text = VOICE.sub("", line.split(SPOKEN, 1)[1])
    return text[:-1] if text.endswith("'") else text


class Speech:
    """The lines Orca has spoken, read from its line-buffered debug file."""

    def __init__(self, path):
        self.path = path
        self.mark = 0
        # Steps whose words were not heard; the steps go on so that the log
        # shows what Orca said at every one of them.
        self.missed = []

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return [spoken_text(line) for line in log.read().splitlines() if SPOKEN in line]
        except FileNotFoundError:
            return []

    def since_mark(self):
        return self.lines()[self.mark:]

    def step(self, name, act, *expected, seconds=STEP_SECONDS):
        """Runs act, then waits until every expected text has been spoken (in
        any order, case ignored, each within one line) and returns all that
        was spoken for the step."""
        self.mark = len(self.lines())
        act()

        def heard(text):
            return any(text.lower() in line.lower() for line in self.since_mark())

        try:
            wait_until(lambda: all(heard(text) for text in expected), seconds, str(expected))
        except Failure:
            pass
        time.sleep(SETTLE_SECONDS)
        spoken = self.since_mark()
        print(f"{name}: " + " ".join(f'"{line}"' for line in spoken), flush=True)
        missing = [text for text in expected if not heard(text)]
        if missing:
            self.missed.append(f"{name}: Orca did not say {missing}")
        return spoken

    def check(self):
        if self.missed:
            raise Failure("\n  ".join(self.missed))


def keys(*names):
    def press():
        for name in names:
            run(["xdotool", "key", "--clearmodifiers", name])
            time.sleep(0.3)
    return press


def typed(text, *then):
    def type_and_press():
        run(["xdotool", "type", "--delay", "60", text])
        keys(*then)()
    return type_and_press


def start_reader(work, processes):
    """Inside the private session bus: the accessibility bus, speech and
    Orca, once Orca has greeted. Returns what Orca speaks."""
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    wait_until(lambda: run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).returncode == 0,
               STARTUP_SECONDS, "the accessibility bus")
    run(["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"])

    # Started here rather than by Orca, so that it is stopped by its id too.
    processes.start(["speech-dispatcher", "--run-single", "--timeout", "0"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    wait_until(lambda: os.path.exists(socket), STARTUP_SECONDS, "speech-dispatcher")

    log = os.path.join(work, "orca-debug.out")
    speech = Speech(log)
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs)
    orca = processes.start([SYSTEM_PYTHON, os.path.join(HERE, "orca_line_buffered.py"), "-u", prefs,
                            "--debug-file=" + log],
                           stdout=open(os.path.join(work, "orca-stdout.out"), "w"),
                           stderr=open(os.path.join(work, "orca-stderr.out"), "w"))
    # Orca greets once its speech is running.
    wait_until(lambda: speech.lines() or orca.poll() is not None, STARTUP_SECONDS, "Orca to speak")
    if orca.poll() is not None:
        with open(os.path.join(work, "orca-stdout.out"), encoding="utf-8", errors="replace") as said:
            raise Failure(f"Orca ended with code {orca.returncode}: {said.read().strip()}")
    time.sleep(SETTLE_SECONDS)
    return speech


def session_environment(work):
    env = dict(os.environ)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                 "QT_QPA_PLATFORM", "LANGUAGE", "LC_NUMERIC"):
        env.pop(name, None)
    config = os.path.join(work, "config")
    runtime = os.path.join(work, "runtime")
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    os.makedirs(runtime, mode=0o700)
    os.makedirs(home)
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write(SPEECHD_CONF)
    env.update(LANG="es_ES.UTF-8", LC_ALL="es_ES.UTF-8", HOME=home, XDG_CONFIG_HOME=config,
               XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), GSETTINGS_BACKEND="memory",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               GTK_A11Y="atspi", NO_AT_BRIDGE="0")
    return env


def start_desktop(env, processes):
    """A private X server on a free display, with a window manager, so that
    windows are activated and Alt+F4 closes them as on a desktop."""
    # -noreset: the server resets whenever its last client leaves, and the
    # window manager, connecting while a probe's connection ends, would find
    # no display and never come up.
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), env=env,
                    stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_pipe:
        display = display_pipe.readline().strip()
    if not display:
        raise Failure("Xvfb did not start")
    env["DISPLAY"] = ":" + display
    processes.start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env).stdout,
        STARTUP_SECONDS, "the window manager")


def main(script, usage, steps):
    """Runs "script ARGUMENT": steps(argument, work, processes) runs in a
    private desktop and session bus, the argument made an absolute path."""
    # A timeout's SIGTERM still stops what was started, on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(sys.argv) == 4 and sys.argv[1] == "--inside-session":
        processes = Processes()
        try:
            steps(sys.argv[2], sys.argv[3], processes)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            processes.stop_all()
        return 0

    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    argument = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="ferquil-orca-")
    processes = Processes()
    try:
        env = session_environment(work)
        start_desktop(env, processes)
        inside = processes.start(["dbus-run-session", "--", sys.executable, os.path.abspath(script),
                                  "--inside-session", argument, work], env=env)
        try:
            code = inside.wait(timeout=SESSION_SECONDS)
        except subprocess.TimeoutExpired:
            print("FAIL: the session did not end", file=sys.stderr)
            code = 1
        if code == 0:
            print("Orca spoke every step as expected")
        return code
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        processes.stop_all()
        if os.environ.get("FERQUIL_ORCA_KEEP"):
            print("kept " + work, file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)
