"""The built page served on 127.0.0.1, on a free port, for as long as the
`with` block lasts:

    with serve("build-web/www") as url:
        ...  # url is "http://127.0.0.1:PORT/"
"""

import contextlib
import functools
import http.server
import threading


class _Files(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        # Each run asks for the page as it was just built.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(_Files, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()
        thread.join()
