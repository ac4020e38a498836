#!/usr/bin/env python3
"""The hosts' guide holds together: every link and picture of its Markdown
pages (and the README's links into it) names a file that exists, every page
can be reached from the guide's first page, every picture is shown somewhere,
and the web pages the build made link only to files beside them.

  links_check.py SOURCE_DIR HTML_DIR
"""
import os
import re
import sys

source_dir, html_dir = (os.path.abspath(p) for p in sys.argv[1:3])
guide = os.path.join(source_dir, "docs", "guide")
faults = []

# [text](target) and ![text](target); a title after the target is allowed.
MARKDOWN_LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HTML_LINK = re.compile(r"(?:href|src)=\"([^\"]+)\"")


def external(target):
    return re.match(r"^[a-z][a-z0-9+.-]*:", target) is not None


def local_targets(path, pattern):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    # Code blocks and spans hold examples, not links.
    text = re.sub(r"```.*?```", "", text, flags=re.S)
    text = re.sub(r"`[^`\n]*`", "", text)
    return [t for t in pattern.findall(text) if not external(t)]


def check_links(page, pattern):
    found = []
    for target in local_targets(page, pattern):
        name = os.path.relpath(page, source_dir)
        if "#" in target:
            faults.append(f"{name}: '{target}' points into a page; link the page itself")
            target = target.split("#", 1)[0]
        path = os.path.normpath(os.path.join(os.path.dirname(page), target))
        if not os.path.isfile(path):
            faults.append(f"{name}: '{target}' names no file")
        else:
            found.append(path)
    return found


pages = sorted(os.path.join(guide, n) for n in os.listdir(guide) if n.endswith(".md"))
pictures = sorted(os.path.join(guide, "images", n) for n in os.listdir(os.path.join(guide, "images")))
targets = {page: check_links(page, MARKDOWN_LINK) for page in pages}

readme_links = check_links(os.path.join(source_dir, "README.md"), MARKDOWN_LINK)
first = os.path.join(guide, "README.md")
if first not in readme_links:
    faults.append("README.md does not link the guide's first page, docs/guide/README.md")

reached, todo = {first}, [first]
while todo:
    for target in targets.get(todo.pop(), []):
        if target.endswith(".md") and target not in reached:
            reached.add(target)
            todo.append(target)
for page in pages:
    if page not in reached:
        faults.append(f"{os.path.relpath(page, source_dir)}: no link leads to it from the guide's first page")

shown = {t for found in targets.values() for t in found}
for picture in pictures:
    if picture not in shown:
        faults.append(f"{os.path.relpath(picture, source_dir)}: no page shows it")

# The web pages: one per Markdown page, every link and picture beside them.
for page in pages:
    name = os.path.basename(page)[:-3]
    html = os.path.join(html_dir, ("index" if name == "README" else name) + ".html")
    if not os.path.isfile(html):
        faults.append(f"{html}: not made from {os.path.basename(page)}")
        continue
    for target in local_targets(html, HTML_LINK):
        if target.endswith(".md") or not os.path.isfile(os.path.join(html_dir, target)):
            faults.append(f"{os.path.basename(html)}: '{target}' names no file beside it")

for fault in faults:
    print("FAIL: " + fault)
if faults:
    sys.exit(1)
print(f"PASS: {len(pages)} pages and {len(pictures)} pictures, every link resolves")
