"""The built page served on 127.0.0.1, on a free port, for as long as the
`with` block lasts:

    with serve("build-web/www") as url:
        ...  # url is "http://127.0.0.1:PORT/"

    with PageServer("build-web/www") as server:
        server.url, server.taken()  # the paths asked for since the last ask, in order
        server.refuse("witchparty.data")  # answered 503 from now on
        server.stop()  # the port refuses every connection, as a machine offline
"""

import contextlib
import functools
import http.server
import sys
import threading


class _Files(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, site=None, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def end_headers(self):
        # Each run asks for the page as it was just built.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        path = self.path.split("?", 1)[0].lstrip("/")
        with self.site.lock:
            self.site.served.append(path)
            refused = path in self.site.refused
        if refused:
            self.send_error(503, "refused by the test")
        else:
            super().do_GET()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A tab closed in the middle of a download is no fault of the page.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class PageServer:
    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()
        self.served = []
        self.refused = set()
        self._server = None

    def start(self):
        handler = functools.partial(_Files, directory=self.folder, site=self)
        self._server = _Server(("127.0.0.1", 0), handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"
        return self

    def taken(self):
        """The paths asked for since the last ask."""
        with self.lock:
            served, self.served = self.served, []
        return served

    def refuse(self, path):
        with self.lock:
            self.refused.add(path)

    def stop(self):
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._server = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


@contextlib.contextmanager
def serve(folder):
    with PageServer(folder) as server:
        yield server.url
