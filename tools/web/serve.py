#!/usr/bin/env python3
"""Serves the built site, and has the browser ask again for each file instead of using a copy that it kept.

The files keep their names from one build to the next, and a phone that kept some of the old ones would mix two builds.
"""

import argparse
import functools
import http.server


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        # A file that has not changed is still answered in a few bytes, as the server gives its time of change.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--directory", required=True, help="the site")
    parser.add_argument("--bind", default="127.0.0.1", help="the address to listen at (127.0.0.1)")
    parser.add_argument("port", type=int, nargs="?", default=8000, help="(8000)")
    arguments = parser.parse_args()
    handler = functools.partial(Handler, directory=arguments.directory)
    with http.server.ThreadingHTTPServer((arguments.bind, arguments.port), handler) as server:
        print(f"Serving the game at http://{arguments.bind}:{arguments.port}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
