#!/usr/bin/env python3
"""Puts the finished site together from the built module and the page's sources.

    assemble_site.py SITE WEB_DIR MODULE_DIR IMAGES_DIR

- The module, the script and the pictures get names carrying a hash of their content
  (tavrix-0123456789ab.wasm, images-0123456789ab/), so a server may let browsers keep them for a
  year; index.html, the manifest and the service worker keep their names and are revalidated.
- The style is put into the page (no request blocks the first paint), and its hash into the
  page's Content-Security-Policy, which allows no other inline style or script.
- The service worker gets the list of the site's files and a cache name made from their hashes,
  so a new build replaces the old cache.
- Every text file gets a gzip copy beside it (file.gz), for a server that sends precompressed
  files (scripts/web_server.py, nginx's gzip_static, Caddy's precompressed).
"""

import base64
import gzip
import hashlib
import shutil
import sys
from pathlib import Path

# Pictures that one layout alone shows: the other never downloads them (see style.css).
LAYOUT_ONLY = {'side-picture.svg'}
COMPRESSED = {'.html', '.js', '.css', '.wasm', '.svg', '.webmanifest'}


def short_hash(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:12]


def hashed_name(name: str, data: bytes) -> str:
    stem, dot, ext = name.rpartition('.')
    return f'{stem}-{short_hash(data)}{dot}{ext}'


def replace_once(text: str, old: str, new: str) -> str:
    if text.count(old) < 1:
        sys.exit(f'assemble_site.py: "{old}" is not in the page')
    return text.replace(old, new)


def main() -> None:
    site, web, module, images, page_file = (Path(a) for a in sys.argv[1:6])
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)

    # The pictures, in a folder named after all of them.
    pictures = sorted(images.glob('*.svg'))
    digest = hashlib.sha256()
    for p in pictures:
        digest.update(p.name.encode() + b'\0' + p.read_bytes())
    images_dir = f'images-{digest.hexdigest()[:12]}'
    (site / images_dir).mkdir()
    for p in pictures:
        shutil.copyfile(p, site / images_dir / p.name)

    # The module and the script, found by the page through its preload links.
    names = {}
    for source in (module / 'tavrix.wasm', module / 'tavrix.js', web / 'app.js'):
        data = source.read_bytes()
        names[source.name] = hashed_name(source.name, data)
        (site / names[source.name]).write_bytes(data)

    # The icons and the manifest.
    (site / 'icons').mkdir()
    for icon in sorted((web / 'icons').glob('*.png')):
        shutil.copyfile(icon, site / 'icons' / icon.name)
    shutil.copyfile(web / 'manifest.webmanifest', site / 'manifest.webmanifest')

    # The page: its references renamed, the style inside it.
    style = (web / 'style.css').read_text(encoding='utf-8')
    style = replace_once(style, 'url(images/', f'url({images_dir}/')
    style_hash = base64.b64encode(hashlib.sha256(style.encode()).digest()).decode()
    page = page_file.read_text(encoding='utf-8')  # index.html with the version put in
    page = replace_once(page, '<link rel="stylesheet" href="style.css">',
                        f'<style>{style}</style>')
    page = replace_once(page, "style-src 'self'", f"style-src 'sha256-{style_hash}'")
    page = replace_once(page, '"images/', f'"{images_dir}/')
    for name, new in names.items():
        page = replace_once(page, f'"{name}"', f'"{new}"')
    (site / 'index.html').write_text(page, encoding='utf-8')

    # The service worker: the site's files, but for a picture that only one layout shows (it
    # keeps that one once shown), and a cache named after the content of them all.
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob('*') if p.is_file())
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b'\0' + (site / f).read_bytes())
    worker = (web / 'sw.js').read_text(encoding='utf-8')
    worker = replace_once(worker, "'@VERSION@'", f"'{digest.hexdigest()[:12]}'")
    kept = [f for f in files if f != 'index.html' and Path(f).name not in LAYOUT_ONLY]
    listed = ',\n    '.join(["'./'", *(f"'./{f}'" for f in kept)])
    worker = replace_once(worker, "'@FILES@'", listed)
    (site / 'sw.js').write_text(worker, encoding='utf-8')

    # Precompressed copies, the same bytes on every build (no name, no time in the header).
    for p in sorted(site.rglob('*')):
        if p.is_file() and p.suffix in COMPRESSED:
            p.with_name(p.name + '.gz').write_bytes(
                gzip.compress(p.read_bytes(), compresslevel=9, mtime=0))


if __name__ == '__main__':
    main()
