#!/usr/bin/env python3
"""A results server on this machine's loopback, for the tests of fetching from the web.

  results_server.py FOLDER [--tls CERT KEY]

Serves the files of FOLDER as text/csv, and a few addresses that fail the ways real servers
do. Prints its port on the first line of standard output once it listens, and stops by itself
after two minutes, so that a test that dies leaves nothing running.
"""

import http.server
import os
import ssl
import sys
import threading
import time

FOLDER = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="text/csv"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, where):
        self.send_response(302)
        self.send_header("Location", where)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        path = self.path.split("?")[0]
        if path == "/slow.csv":
            time.sleep(4)
            self.send_body(200, b"too late\n")
        elif path == "/endless.csv":
            # Streams until the client stops reading, bounded all the same.
            self.send_response(200)
            self.send_header("Content-Type", "text/csv")
            self.end_headers()
            chunk = b"2026-10-01," + b",".join(b"%d" % n for n in range(1, 21)) + b"\n"
            try:
                for _ in range(200000):
                    self.wfile.write(chunk * 64)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
        elif path == "/loop.csv":
            self.redirect("/loop.csv")
        elif path.startswith("/moved/"):
            self.redirect("/" + path[len("/moved/"):])
        elif path == "/to-http.csv":
            self.redirect("http://127.0.0.1:%d/good.csv" % self.server.server_address[1])
        elif path == "/error-page.csv":
            self.send_body(200, b"<!DOCTYPE html><html><body>Service down</body></html>",
                           "text/csv")
        elif path == "/page.html":
            self.send_body(200, b"<html><body>Results</body></html>", "text/html; charset=utf-8")
        else:
            name = os.path.join(FOLDER, os.path.basename(path))
            if os.path.isfile(name):
                with open(name, "rb") as f:
                    self.send_body(200, f.read())
            else:
                self.send_body(404, b"no such file\n", "text/plain")


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if len(sys.argv) == 5 and sys.argv[2] == "--tls":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Timer(120, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
