#!/usr/bin/env python3
"""The real program as a screen reader (Orca) sees it: its AT-SPI tree on a private session bus,
under Xvfb, driven with real key events (xdotool) only.

Usage: atspi_test.py TAVRIX TAVRIX_CLI

Exits 77 (skipped) only where the accessibility packages or the X tools are missing. It starts
its own Xvfb, then runs itself again under dbus-run-session, so the accessibility bus it reads is
the program's and no other's.
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

SKIP = 77
INSIDE = "TAVRIX_ATSPI_SESSION"


def missing_tools():
    missing = [tool for tool in ("Xvfb", "xdotool", "dbus-run-session") if not shutil.which(tool)]
    if not any(os.path.exists(p) for p in ("/usr/libexec/at-spi-bus-launcher",
                                           "/usr/lib/at-spi2-core/at-spi-bus-launcher")):
        missing.append("at-spi2-core")
    # Looked for, not imported: importing it would already go looking for a bus.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def start_session():
    """Starts Xvfb on a free display and runs this script again inside a new session bus."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        display += chunk
    os.close(read_end)
    if not display.strip():
        print("Xvfb did not start", file=sys.stderr)
        xvfb.kill()
        return 1
    env = dict(os.environ)
    env.update({INSIDE: "1", "DISPLAY": ":" + display.decode().strip(), "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    # With this set Qt would look for the bus there and never join the session's.
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    finally:
        xvfb.kill()
        xvfb.wait()


if os.environ.get(INSIDE):
    import pyatspi
    from gi.repository import GLib

TAVRIX = sys.argv[1] if len(sys.argv) > 1 else ""
TAVRIX_CLI = sys.argv[2] if len(sys.argv) > 2 else ""
NUMBER = "8002154530"  # a woman born on 15 February 1980, an Aquarius


def pump(seconds=0.0):
    """Lets the events that have come in reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(condition, seconds=10.0):
    """Pumps events until `condition()` gives something true; returns it, or None at the end."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        try:
            found = condition()
        except Exception:  # an object that went away meanwhile
            found = None
        if found:
            return found
    return None


def role(acc):
    return acc.getRoleName()


def states(acc):
    return acc.getState()


def walk(acc):
    """The object and all below it, as a screen reader's flat review goes through them."""
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


class Recorder:
    """What the program tells the bus: focus changes, notifications, inserted text."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.record, "object:state-changed:focused",
                                               "object:state-changed:showing",
                                               "object:property-change:accessible-name",
                                               "object:text-changed:insert")

    def record(self, event):
        try:
            self.events.append((event.type, role(event.source), event.source.name, event.detail1,
                                str(event.any_data)))
        except Exception:  # the source went away meanwhile
            pass

    def clear(self):
        pump(0.1)
        self.events.clear()

    def focused(self):
        """(role, name) of the last object that got the focus."""
        gained = [(r, n) for (t, r, n, d, _) in self.events
                  if t == "object:state-changed:focused" and d == 1]
        return gained[-1] if gained else None

    def focus_after(self, *keys):
        self.clear()
        key(*keys)
        pump(0.25)
        return wait_for(self.focused, 5)


class Program:
    """The program, started on the display with accessibility on, and its window on the bus."""

    def __init__(self):
        self.process = subprocess.Popen([TAVRIX])
        self.app = wait_for(self.find_app, 20)
        if self.app is None:
            raise AssertionError("the program did not join the accessibility bus")
        self.window = wait_for(lambda: self.top_level("Tavrix"), 20)
        out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "Tavrix 1.5 Final"], capture_output=True, text=True, timeout=30)
        self.window_id = out.stdout.split()[0]
        self.focus_window()

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Tavrix" and app.childCount > 0:
                return app
        return None

    def focus_window(self):
        # What a window manager does when a dialog closes: the main window has the keys again.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=False)
        pump(0.3)

    def top_level(self, prefix):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if (window is not None and window.name.strip().startswith(prefix)
                    and states(window).contains(pyatspi.STATE_SHOWING)):
                return window
        return None

    def find(self, within, role_name, name=None):
        for acc in walk(within):
            if role(acc) == role_name and (name is None or acc.name == name):
                return acc
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def cli_entries(number):
    """The profile's entries from tavrix-cli's rows: (label, the row values run together)."""
    out = subprocess.run([TAVRIX_CLI, "profile", number], capture_output=True, text=True,
                         check=True).stdout
    entries = []
    for line in out.splitlines():
        label, _, value = line.partition("|")
        if label.strip():
            entries.append([label, [value]])
        elif entries:
            entries[-1][1].append(value)
    return entries


def unnamed_reachable(window):
    """The objects a user can reach in the window (focusable and shown) that have no name."""
    return [(role(a), a.name) for a in walk(window) if not a.name.strip()
            and states(a).contains(pyatspi.STATE_FOCUSABLE)
            and states(a).contains(pyatspi.STATE_SHOWING)]


def squeezed(text):
    return re.sub(r"\s+", "", text)


class MainWindow(unittest.TestCase):
    """The main window, the result list, the icons, the chart and About: one program run."""

    @classmethod
    def setUpClass(cls):
        cls.events = Recorder()
        cls.program = Program()

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def test_1_window_roles_and_names(self):
        window = self.program.window
        self.assertEqual(role(window), "frame")
        self.assertEqual(window.name, "Tavrix 1.5 Final")
        unnamed = [(role(a), a.name) for a in walk(window)
                   if not a.name.strip() and (states(a).contains(pyatspi.STATE_FOCUSABLE)
                                              or role(a) in ("frame", "filler", "panel", "image"))]
        self.assertEqual(unnamed, [])
        labels = [a.name for a in walk(window) if role(a) == "label"]
        self.assertEqual(labels.count("ЕГН:"), 1, labels)
        picture = self.program.find(window, "image")
        self.assertIn("Tavrix", picture.name)
        icons = self.program.find(window, "list", "Зодия и пол")
        self.assertEqual([icons.getChildAtIndex(i).name for i in range(icons.childCount)],
                         ["Зодия", "Символ на зодията", "Пол"])

    def test_2_the_tenth_digit_is_announced(self):
        self.events.clear()
        type_text(NUMBER)

        def announced():
            for (kind, source_role, name, detail, _) in self.events.events:
                if (source_role == "notification" and "1980" in name
                        and (kind == "object:property-change:accessible-name"
                             or (kind == "object:state-changed:showing" and detail == 1))):
                    return name
            return None
        said = wait_for(announced, 10)
        self.assertEqual(said, "Профил: родена на 15 февруари 1980 г., зодия Водолей")
        # Nothing else took the focus from the field meanwhile.
        field = self.program.find(self.program.window, "text", "ЕГН")
        self.assertTrue(states(field).contains(pyatspi.STATE_FOCUSED))
        self.assertEqual(text_of(field), NUMBER)

    def test_3_icons_and_whole_entries(self):
        window = self.program.window
        icons = self.program.find(window, "list", "Зодия и пол")
        self.assertEqual([icons.getChildAtIndex(i).name for i in range(icons.childCount)],
                         ["Зодия: Водолей", "Символ на зодията: Водолей", "Пол: Жена"])
        result = self.program.find(window, "list", "Резултат")
        items = [result.getChildAtIndex(i) for i in range(result.childCount)]
        expected = cli_entries(NUMBER)
        # One item per entry, none for the rows that continue a value.
        self.assertEqual(len(items), len(expected))
        for item, (label, values) in zip(items, expected):
            self.assertEqual(role(item), "list item")
            self.assertTrue(item.name.startswith(label + ": " + values[0].strip()), item.name)
            if len(values) == 1:
                self.assertEqual(item.name, label + ": " + values[0].strip())
            else:  # the value read whole, however the rows cut it
                self.assertEqual(squeezed(item.name), squeezed(label + ":" + "".join(values)))
        horoscopes = [item.name for item in items if item.name.startswith("Хороскопи: ")]
        self.assertEqual(len(horoscopes), 1)
        self.assertIn("реда и справедливостта", horoscopes[0])  # across a cut of the rows

    def focus_list(self):
        """Tab from the number field to the result list; the entry focused there."""
        focused = None
        for _ in range(8):
            focused = self.events.focus_after("Tab")
            if focused and focused[0] == "list item":
                return focused
        self.fail("Tab never reached the result list's entries; last focus: %r" % (focused,))

    def test_4_the_keyboard_moves_through_the_entries(self):
        names = [label + ": " for label, _ in cli_entries(NUMBER)]
        focused = self.focus_list()
        self.assertTrue(focused[1].startswith(names[0]), focused)
        for expected in (names[1], names[2]):
            focused = self.events.focus_after("Down")
            self.assertEqual(focused[0], "list item")
            self.assertTrue(focused[1].startswith(expected), focused)
        page = self.events.focus_after("Next")
        self.assertGreater(self.index_of(page[1], names), 5)
        last = self.events.focus_after("End")
        self.assertTrue(last[1].startswith(names[-1]), last)
        # The last entry, scrolled into view, is the focused one.
        result = self.program.find(self.program.window, "list", "Резултат")
        item = result.getChildAtIndex(result.childCount - 1)
        self.assertTrue(states(item).contains(pyatspi.STATE_FOCUSED))
        self.assertTrue(states(item).contains(pyatspi.STATE_SHOWING))
        up = self.events.focus_after("Up")
        self.assertTrue(up[1].startswith(names[-2]), up)
        first = self.events.focus_after("Home")
        self.assertTrue(first[1].startswith(names[0]), first)

    @staticmethod
    def index_of(name, prefixes):
        return max(i for i, prefix in enumerate(prefixes) if name.startswith(prefix))

    def test_5_enter_on_the_critical_days_opens_the_chart(self):
        focused = None
        for _ in range(40):
            focused = self.events.focus_after("Down")
            if focused and focused[1].startswith("Критични дни: "):
                break
        self.assertTrue(focused[1].startswith("Критични дни: "), focused)
        key("Return")
        chart = wait_for(lambda: self.program.top_level("Биоритъм"), 10)
        self.assertIsNotNone(chart, "Enter on the critical days opened no chart")
        self.assertEqual(role(chart), "dialog")
        self.assertEqual(unnamed_reachable(chart), [])
        summary = [a for a in walk(chart) if role(a) == "label" and a.name.startswith("Днес, ")]
        self.assertEqual(len(summary), 1)
        words = summary[0].name
        self.assertRegex(words, r"^Днес, \d+ \w+: физическият цикъл е на .*%")
        self.assertIn("Критични дни през", words)
        # The days the entry lists, in the words under the chart.
        days = re.findall(r"\d+", focused[1].split("физическо:")[1].split("емоционално:")[0])
        self.assertIn("физически – " + " и ".join(days), words)
        # Tab goes between the words and the close button; Enter on the button closes.
        self.assertEqual(self.events.focus_after("Tab"), ("label", words))
        self.assertEqual(self.events.focus_after("Tab"), ("push button", "Затвори"))
        key("Return")
        self.assertTrue(wait_for(lambda: self.program.top_level("Биоритъм") is None, 10))
        self.program.focus_window()

    def test_6_about_names_its_banner_and_text(self):
        about = None
        for _ in range(3):  # Alt+И presses "Имена" and "Инфо" in turn
            key("alt+Cyrillic_i")
            about = wait_for(lambda: self.program.top_level("Инфо")
                             or self.program.top_level("Имена"), 10)
            self.assertIsNotNone(about)
            if about.name == "Инфо":
                break
            key("Escape")
            wait_for(lambda: self.program.top_level("Имена") is None, 10)
            self.program.focus_window()
        self.assertEqual(about.name, "Инфо")
        self.assertIn("Tavrix", self.program.find(about, "image").name)
        self.assertEqual(self.program.find(about, "text").name, "За програмата")
        self.assertEqual(unnamed_reachable(about), [])
        key("Escape")
        self.assertTrue(wait_for(lambda: self.program.top_level("Инфо") is None, 10))


class Generator(unittest.TestCase):
    """The generator from the keyboard alone, handing a number to the main window."""

    @classmethod
    def setUpClass(cls):
        cls.events = Recorder()
        cls.program = Program()

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def test_the_generator_from_the_keyboard(self):
        key("alt+Cyrillic_ghe")
        dialog = wait_for(lambda: self.program.top_level("Генератор на ЕГН"), 10)
        self.assertIsNotNone(dialog, "Alt+Г opened no generator")
        self.assertEqual(role(dialog), "dialog")
        self.assertEqual(unnamed_reachable(dialog), [])
        fields = {name: self.program.find(dialog, "text", name)
                  for name in ("Ден", "Месец", "Година")}
        wait_for(lambda: states(fields["Ден"]).contains(pyatspi.STATE_FOCUSED), 5)

        # Digits only: letters, Cyrillic or Latin, with Alt or without, never get in.
        for name, digits in (("Ден", "15"), ("Месец", "2"), ("Година", "1980")):
            field = fields[name]
            self.assertTrue(wait_for(lambda: states(field).contains(pyatspi.STATE_FOCUSED), 5),
                            name)
            self.events.clear()
            key("ctrl+a", "BackSpace")
            type_text(digits[0])
            key("alt+a", "alt+Cyrillic_a", "x", "Cyrillic_ghe", "minus")
            if digits[1:]:
                type_text(digits[1:])
            pump(0.5)
            self.assertTrue(wait_for(lambda: text_of(field) == digits, 5),
                            "%s holds %r" % (name, text_of(field)))
            inserted = [data for (kind, _, n, _, data) in self.events.events
                        if kind == "object:text-changed:insert" and n == name]
            self.assertTrue(all(text.isdigit() for text in inserted), inserted)
            key("Tab")

        # On to "Покажи", which Enter presses; then on to the numbers.
        focused = self.events.focus_after("Tab")
        self.assertEqual(focused, ("push button", "Покажи"))
        memo = self.program.find(dialog, "text", "Възможни ЕГН-та")
        key("Return")
        self.assertTrue(wait_for(lambda: len(text_of(memo)) > 10, 10))
        numbers = text_of(memo).replace("\u2029", "\n").split("\n")
        self.assertTrue(all(re.fullmatch(r"800215\d{4}", n) for n in numbers), numbers)
        for _ in range(4):
            focused = self.events.focus_after("Tab")
            if focused == ("text", "Възможни ЕГН-та"):
                break
        self.assertEqual(focused, ("text", "Възможни ЕГН-та"))

        def current():
            text = memo.queryText()
            if text.getNSelections() != 1:
                return None
            start, end = text.getSelection(0)
            return text.getText(start, end)
        # Coming in, the first number is the current one; the arrows go from number to number.
        self.assertEqual(wait_for(current, 5), numbers[0])
        key("Down")
        self.assertTrue(wait_for(lambda: current() == numbers[1], 5), current())
        key("Down", "Down", "Up")
        self.assertTrue(wait_for(lambda: current() == numbers[2], 5), current())
        key("End")
        self.assertTrue(wait_for(lambda: current() == numbers[-1], 5), current())
        key("Home", "Down")
        self.assertTrue(wait_for(lambda: current() == numbers[1], 5), current())

        # Enter hands the current number to the main window, which shows its profile.
        self.events.clear()
        key("Return")
        field = self.program.find(self.program.window, "text", "ЕГН")
        self.assertTrue(wait_for(lambda: text_of(field) == numbers[1], 10), text_of(field))
        self.assertTrue(wait_for(lambda: any(
            r == "notification" and "роден на 15 февруари 1980 г." in n
            for (_, r, n, _, _) in self.events.events), 10), self.events.events)
        key("Escape")
        self.assertTrue(wait_for(lambda: self.program.top_level("Генератор") is None, 10))


def main():
    if not os.environ.get(INSIDE):
        missing = missing_tools()
        if missing:
            print("SKIPPED: the AT-SPI test needs " + ", ".join(missing)
                  + " (scripts/deps.sh installs them)")
            return SKIP
        if len(sys.argv) < 3:
            print(__doc__, file=sys.stderr)
            return 2
        return start_session()
    tests = unittest.TestSuite()
    loader = unittest.TestLoader()
    tests.addTests(loader.loadTestsFromTestCase(MainWindow))
    tests.addTests(loader.loadTestsFromTestCase(Generator))
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(tests)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
