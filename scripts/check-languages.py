#!/usr/bin/env python3
"""Check the language files of Homeward.

Usage: scripts/check-languages.py [LANGUAGE_DIR]

LANGUAGE_DIR defaults to assets/languages next to this script's parent.
Every *.xml file in it is checked:

  * the file name (without .xml) is a language name the game knows;
  * the file is UTF-8 without a byte-order mark and starts with an XML
    declaration that names UTF-8;
  * the file parses as XML;
  * every <string> element has a "name" attribute, and no name repeats;
  * no text is empty or white space only, and no text starts or ends with
    white space (the game does not trim texts);
  * the set of names is exactly the set of English.xml;
  * every text carries the same {placeholder} tokens as its English text,
    and every English text carries the placeholders of its key.

Texts are read the way the game reads them: every element named "string"
anywhere in the document, the inner text with nested markup removed and
entities decoded.

Exit status: 0 when every file passes, 1 otherwise.
"""

import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGE_NAMES = [
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan",
    "Chinese", "Czech", "Danish", "Dutch", "English", "Estonian", "Faroese",
    "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian",
    "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
    "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown",
]

FALLBACK = "English"
MAX_LISTED = 15
PLACEHOLDER = re.compile(r"\{[^{}\s]*\}")
DECLARATION = re.compile(rb"^<\?xml[^>]*encoding=[\"'](utf-8|UTF-8)[\"'][^>]*\?>")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def load(path, errors):
    """Return an ordered dict name -> text, or None when the file is unusable."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        errors.append("starts with a byte-order mark; save as UTF-8 without BOM")
        data = data[3:]
    if not DECLARATION.match(data):
        errors.append('does not start with <?xml version="1.0" encoding="utf-8"?>')
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        errors.append("is not valid UTF-8: %s" % e)
        return None
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        errors.append("does not parse: %s" % e)
        return None

    entries = collections.OrderedDict()
    for element in root.iter("string"):
        name = element.get("name")
        if name is None:
            errors.append("a <string> element has no name attribute")
            continue
        text = "".join(element.itertext())
        if name in entries:
            errors.append("key repeated: %r" % name)
            continue
        entries[name] = text
        if text.strip() == "":
            errors.append("empty text for key %r" % name)
        elif text != text.strip():
            errors.append("text of key %r starts or ends with white space" % name)
    if not entries:
        errors.append("holds no <string> elements")
    return entries


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    directory = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "assets", "languages")
    directory = os.path.normpath(directory)
    if not os.path.isdir(directory):
        print("no language directory: %s" % directory)
        return 1

    files = sorted(f for f in os.listdir(directory) if f.endswith(".xml"))
    problems = collections.OrderedDict()
    tables = {}
    for file_name in files:
        language = file_name[:-len(".xml")]
        errors = problems.setdefault(file_name, [])
        if language not in LANGUAGE_NAMES:
            errors.append("%r is not a language name the game knows (names are case-sensitive)" % language)
        table = load(os.path.join(directory, file_name), errors)
        if table is not None:
            tables[language] = table

    english = tables.get(FALLBACK)
    if FALLBACK + ".xml" not in files:
        problems.setdefault(FALLBACK + ".xml", []).append("missing: the English file is the fallback and must exist")
    elif english is not None:
        for key, text in english.items():
            if PLACEHOLDER.search(key) and placeholders(key) != placeholders(text):
                problems[FALLBACK + ".xml"].append(
                    "key %r: placeholders %s in the text, %s in the key"
                    % (key, placeholders(text), placeholders(key)))
        for language, table in tables.items():
            if language == FALLBACK:
                continue
            errors = problems[language + ".xml"]
            missing = [key for key in english if key not in table]
            for key in missing[:MAX_LISTED]:
                errors.append("missing key %r" % key)
            if len(missing) > MAX_LISTED:
                errors.append("... and %d more missing keys" % (len(missing) - MAX_LISTED))
            for key in table:
                if key not in english:
                    errors.append("key not in English.xml: %r" % key)
            for key, text in table.items():
                if key in english and placeholders(text) != placeholders(english[key]):
                    errors.append("key %r: placeholders %s, English has %s"
                                  % (key, placeholders(text), placeholders(english[key])))

    failed = False
    for file_name, errors in problems.items():
        language = file_name[:-len(".xml")]
        count = len(tables[language]) if language in tables else 0
        if errors:
            failed = True
            print("FAIL %s (%d keys)" % (file_name, count))
            for error in errors:
                print("  - " + error)
        else:
            print("ok   %s (%d keys)" % (file_name, count))
    if not files:
        print("no language files in %s" % directory)
        failed = True
    print("%s: %d file(s) checked" % ("FAILED" if failed else "passed", len(files)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
