#!/usr/bin/env python3
"""A small static server for the web edition's finished site, on 127.0.0.1 only.

    python3 scripts/web_server.py [--port N] [--root build-web/site]

- Sends file.gz in place of file when the browser accepts gzip (Content-Encoding: gzip,
  Vary: Accept-Encoding); web/assemble_site.py writes those copies.
- Files whose names carry a content hash (tavrix-0123456789ab.wasm, images-0123456789ab/) may be
  kept for a year; everything else (the page, the manifest, the service worker) is revalidated.
- Serves regular files inside the root only: no listings, no "..", no links leading out.
- Prints "Serving http://127.0.0.1:PORT/" once it listens (port 0 takes a free port).
"""

import argparse
import email.utils
import os
import re
import sys
import urllib.parse
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
}
HASHED = re.compile(r'(^|/)[^/]+-[0-9a-f]{12}(\.[a-z0-9]+$|/)')
YEAR = 'public, max-age=31536000, immutable'
REVALIDATE = 'no-cache'


def accepts_gzip(header: str) -> bool:
    for part in header.split(','):
        coding, _, params = part.strip().partition(';')
        if coding.strip().lower() in ('gzip', '*'):
            q = re.search(r'q\s*=\s*([0-9.]+)', params)
            return not q or float(q.group(1)) > 0
    return False


class SiteHandler(BaseHTTPRequestHandler):
    root: Path  # set by serve()
    server_version = 'tavrix-web'
    sys_version = ''

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        if os.environ.get('TAVRIX_SERVER_LOG'):
            super().log_message(format, *args)

    def resolve(self):
        """The file a request names inside the root, with its path relative to it, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if not path.startswith('/') or '\0' in path or '\\' in path:
            return None
        parts = [p for p in path.split('/') if p]
        if any(p in ('.', '..') or p.startswith('.') for p in parts):
            return None
        relative = '/'.join(parts) if parts else 'index.html'
        if path.endswith('/') and parts:
            relative += '/index.html'
        file = (self.root / relative).resolve()
        if not file.is_relative_to(self.root) or not file.is_file() or file.suffix == '.gz':
            return None
        return file, relative

    def do_HEAD(self):  # noqa: N802 - the base class's name
        self.answer_unless_gone(body=False)

    def do_GET(self):  # noqa: N802 - the base class's name
        self.answer_unless_gone(body=True)

    def answer_unless_gone(self, body: bool):
        # A browser may close a connection it no longer needs, in the middle of an answer.
        try:
            self.answer(body)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    def answer(self, body: bool):
        found = self.resolve()
        if not found:
            self.send_error(HTTPStatus.NOT_FOUND, 'Not found')
            return
        file, relative = found
        sent = file
        packed = file.with_name(file.name + '.gz')
        gzipped = packed.is_file() and accepts_gzip(self.headers.get('Accept-Encoding', ''))
        if gzipped:
            sent = packed
        stat = sent.stat()
        etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-gz" if gzipped else ""}"'
        self.send_response(HTTPStatus.NOT_MODIFIED
                           if self.headers.get('If-None-Match') == etag else HTTPStatus.OK)
        self.send_header('Content-Type', TYPES.get(file.suffix, 'application/octet-stream'))
        self.send_header('Cache-Control', YEAR if HASHED.search(relative) else REVALIDATE)
        self.send_header('ETag', etag)
        self.send_header('Last-Modified', email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('X-Content-Type-Options', 'nosniff')
        if gzipped:
            self.send_header('Content-Encoding', 'gzip')
        if self.headers.get('If-None-Match') == etag:
            self.end_headers()
            return
        self.send_header('Content-Length', str(stat.st_size))
        self.end_headers()
        if body:
            with sent.open('rb') as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)


def serve(root: Path, port: int) -> None:
    SiteHandler.root = root.resolve()
    if not (SiteHandler.root / 'index.html').is_file():
        sys.exit(f'web_server.py: no site in {root}: build it with bash scripts/web.sh --build-only')
    server = ThreadingHTTPServer(('127.0.0.1', port), SiteHandler)
    server.daemon_threads = True
    print(f'Serving http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--root', type=Path,
                        default=Path(__file__).resolve().parent.parent / 'build-web' / 'site')
    args = parser.parse_args()
    serve(args.root, args.port)


if __name__ == '__main__':
    main()
