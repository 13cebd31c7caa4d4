"""A headless Chromium driven through the DevTools protocol over a pipe
(--remote-debugging-pipe: JSON messages ended by a NUL byte on file
descriptors 3 and 4), so that nothing beyond Python and the browser is
needed.

    with Chromium(out_dir) as browser:
        page = browser.new_page(1024, 768)
        page.navigate("http://127.0.0.1:8000/")
        page.evaluate("document.title")
"""

import base64
import fcntl
import json
import os
import select
import shutil
import tempfile
import time


class BrowserError(Exception):
    """The browser refused a command, went away, or did not answer in time."""


def find_chromium():
    """The browser: $CHROMIUM, else chromium on the PATH; None when there is none."""
    named = os.environ.get("CHROMIUM")
    if named:
        return named if os.path.exists(named) else shutil.which(named)
    return shutil.which("chromium") or shutil.which("chromium-browser")


def _high(fd):
    """The pipe end moved to a number above 9, so that placing the browser's
    ends on 3 and 4 cannot overwrite one of them."""
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return moved


class Chromium:
    """One headless browser with a profile of its own, ended on close."""

    # Headless on SwiftShader (WebGL with no display and no GPU), and none of
    # the browser's own network traffic, which this machine refuses.
    FLAGS = [
        "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
        "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
        "--autoplay-policy=no-user-gesture-required", "--mute-audio",
        "--remote-debugging-pipe",
    ]

    def __init__(self, log_path, program=None, timeout=30, flags=()):
        program = program or find_chromium()
        if not program:
            raise BrowserError("no chromium found (set CHROMIUM, or install Debian's chromium)")
        self.timeout = timeout
        self.profile = tempfile.mkdtemp(prefix="witchparty-chromium-")
        to_browser_read, to_browser = map(_high, os.pipe())
        from_browser, from_browser_write = map(_high, os.pipe())
        flags = list(self.FLAGS) + list(flags) + [f"--user-data-dir={self.profile}"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")  # the browser will not start as root otherwise
        actions = [
            (os.POSIX_SPAWN_DUP2, to_browser_read, 3),
            (os.POSIX_SPAWN_DUP2, from_browser_write, 4),
            (os.POSIX_SPAWN_OPEN, 1, log_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
            (os.POSIX_SPAWN_DUP2, 1, 2),
        ]
        self.pid = os.posix_spawn(program, [program] + flags + ["about:blank"], os.environ, file_actions=actions)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._out, self._in = to_browser, from_browser
        self._buffer = b""
        self._next_id = 0
        self._events = []
        self.log_path = log_path

    # ---- the pipe -------------------------------------------------------------

    def _send(self, message):
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._out, data):]

    def _receive(self, deadline):
        """The next message, or None when the deadline passed."""
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._in], [], [], left)
            if not ready:
                return None
            chunk = os.read(self._in, 1 << 20)
            if not chunk:
                raise BrowserError(f"the browser went away; its log: {self.log_path}")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, timeout=None, **params):
        """Sends a command and waits for its result; events that come
        meanwhile are kept for `events`."""
        self._next_id += 1
        ident = self._next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._send(message)
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            reply = self._receive(deadline)
            if reply is None:
                raise BrowserError(f"no answer to {method} in {timeout or self.timeout} s")
            if reply.get("id") == ident:
                if "error" in reply:
                    raise BrowserError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
            if "method" in reply:
                self._events.append(reply)

    def events(self, method=None, wait=0.0):
        """Takes the events that came (of that method), after waiting `wait`
        seconds for more."""
        deadline = time.monotonic() + wait
        while True:
            message = self._receive(deadline)
            if message is None:
                break
            if "method" in message:
                self._events.append(message)
        taken = [e for e in self._events if method is None or e["method"] == method]
        self._events = [e for e in self._events if not (method is None or e["method"] == method)]
        return taken

    # ---- pages ------------------------------------------------------------------

    def new_page(self, width, height, scale=1):
        """A new tab whose window is `width` x `height` points, at `scale`
        pixels a point."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        page = Page(self, session, scale)
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.call("Log.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=False)
        return page

    def close(self):
        try:
            self.call("Browser.close", timeout=10)
        except BrowserError:
            pass
        for fd in (self._out, self._in):
            os.close(fd)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if os.waitpid(self.pid, os.WNOHANG)[0]:
                break
            time.sleep(0.1)
        else:
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    """One tab, reached through its session."""

    def __init__(self, browser, session, scale=1):
        self.browser = browser
        self.session = session
        self.scale = scale  # pixels a point

    def call(self, method, timeout=None, **params):
        return self.browser.call(method, session=self.session, timeout=timeout, **params)

    def navigate(self, url, timeout=30.0):
        """Opens the address and waits for the page's load event."""
        self.browser.events("Page.loadEventFired")
        self.call("Page.navigate", url=url)
        deadline = time.monotonic() + timeout
        while not any(e.get("sessionId") == self.session for e in self.browser.events("Page.loadEventFired", 0.05)):
            if time.monotonic() > deadline:
                raise BrowserError(f"{url} did not load in {timeout:g} s")

    def evaluate(self, expression, timeout=None):
        """The value of a JavaScript expression (awaited when it is a promise)."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"{expression[:60]!r} threw: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30.0, what=None):
        """Waits until the expression is true; its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError(f"waited {timeout:g} s for {what or expression}")
            time.sleep(0.05)

    def console(self):
        """The console lines and uncaught errors since the last ask, as text."""
        lines = []
        for event in self.browser.events():
            params = event.get("params", {})
            if event.get("sessionId") not in (None, self.session):
                continue
            if event["method"] == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
            elif event["method"] == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                lines.append("uncaught: " + (details.get("exception", {}).get("description") or details["text"]))
            elif event["method"] == "Log.entryAdded":
                lines.append(f"{params['entry']['level']}: {params['entry']['text']}")
        return lines

    def screenshot_png(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
