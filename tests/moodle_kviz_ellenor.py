#!/usr/bin/env python3
"""Checks a Moodle XML quiz for what Moodle's importer reads of each question
type (question/format/xml/format.php) beyond what the schema can say:
a category first; every question's name and question text; for multichoice
the answers' grades (single: exactly one full mark; multiple: the positive
fractions add up to 100, as the multichoice type demands when it saves; at
least two choices);
for shortanswer a full-mark answer with no blank at either end (the importer
trims); for essay the grader's information. The HTML of every text is
parsed: only the tags the quiz writes (p, pre, strong) may appear, so a name
such as <b> that reached the HTML unescaped is caught, and names given with
--name must appear in the text of some question as written.

Usage: moodle_kviz_ellenor.py QUIZ.xml [--name NAME]...  Exit status 0 when
every check passes; otherwise each failure on standard error and status 1.
"""
import html.parser
import sys
import xml.etree.ElementTree as ET

ENGEDETT = {"p", "pre", "strong"}


class HtmlOlvaso(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.hibak = []
        self.verem = []
        self.szoveg = []

    def handle_starttag(self, tag, attrs):
        if tag not in ENGEDETT:
            self.hibak.append("tag <%s> in the HTML" % tag)
        self.verem.append(tag)

    def handle_endtag(self, tag):
        if not self.verem or self.verem[-1] != tag:
            self.hibak.append("unbalanced </%s>" % tag)
        else:
            self.verem.pop()

    def handle_data(self, data):
        self.szoveg.append(data)


def html_szoveg(h, hibak, hol):
    o = HtmlOlvaso()
    o.feed(h)
    o.close()
    if o.verem:
        o.hibak.append("unclosed <%s>" % o.verem[-1])
    hibak.extend("%s: %s" % (hol, e) for e in o.hibak)
    return "".join(o.szoveg)


def szoveg(elem, ut):
    e = elem.find(ut)
    return None if e is None else (e.text or "")


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    nevek = [argv[i + 1] for i in range(2, len(argv) - 1) if argv[i] == "--name"]
    hibak = []
    try:
        gyoker = ET.parse(argv[1]).getroot()
    except ET.ParseError as e:
        print("moodle_kviz_ellenor: not well-formed XML: %s" % e, file=sys.stderr)
        return 1
    if gyoker.tag != "quiz":
        hibak.append("the root is <%s>, not <quiz>" % gyoker.tag)
    kerdesek = gyoker.findall("question")
    if not kerdesek or kerdesek[0].get("type") != "category":
        hibak.append("the first question is not the category")
    osszes = []
    for q in kerdesek:
        tipus = q.get("type")
        if tipus == "category":
            if not (szoveg(q, "category/text") or "").strip():
                hibak.append("a category without its path")
            continue
        nev = (szoveg(q, "name/text") or "").strip()
        hol = "question %r" % nev
        if not nev:
            hibak.append("a question without a name")
        kt = szoveg(q, "questiontext/text")
        if not (kt or "").strip():
            hibak.append(hol + ": no question text")
            continue
        osszes.append(html_szoveg(kt, hibak, hol + " text"))
        osszes.append(html_szoveg(szoveg(q, "generalfeedback/text") or "", hibak, hol + " general feedback"))
        valaszok = q.findall("answer")
        tortek = []
        for a in valaszok:
            try:
                tortek.append(float(a.get("fraction", "0")))
            except ValueError:
                hibak.append(hol + ": fraction %r" % a.get("fraction"))
                tortek.append(0.0)
            fb = szoveg(a, "feedback/text") or ""
            if not fb.strip():
                hibak.append(hol + ": an answer without feedback")
            osszes.append(html_szoveg(fb, hibak, hol + " feedback"))
        if tipus == "multichoice":
            single = (szoveg(q, "single") or "").strip()
            for a in valaszok:
                osszes.append(html_szoveg(szoveg(a, "text") or "", hibak, hol + " answer"))
            if single == "true":
                if sum(1 for t in tortek if t == 100) != 1 or any(0 < t < 100 for t in tortek):
                    hibak.append(hol + ": single choice needs exactly one answer of 100, got %r" % tortek)
            elif single == "false":
                if round(sum(t for t in tortek if t > 0), 2) != 100:
                    hibak.append(hol + ": the positive fractions add up to %r, not 100" % sum(t for t in tortek if t > 0))
            else:
                hibak.append(hol + ": <single> is %r" % single)
            if len(valaszok) < 2:
                hibak.append(hol + ": fewer than two choices")
        elif tipus == "shortanswer":
            szovegek = [szoveg(a, "text") or "" for a in valaszok]
            if not any(t == 100 for t in tortek):
                hibak.append(hol + ": no answer of full marks")
            for s in szovegek:
                if s != s.strip() or not s:
                    hibak.append(hol + ": answer %r has blanks at an end or is empty" % s)
            osszes.extend(szovegek)
        elif tipus == "essay":
            gi = szoveg(q, "graderinfo/text")
            if not (gi or "").strip():
                hibak.append(hol + ": no grader information")
            osszes.append(html_szoveg(gi or "", hibak, hol + " grader information"))
            if valaszok:
                hibak.append(hol + ": an essay with answers")
        else:
            hibak.append(hol + ": type %r" % tipus)
    egyben = "\n".join(osszes)
    for n in nevek:
        if n not in egyben:
            hibak.append("the name %r appears in no question as written" % n)
    for h in hibak:
        print("moodle_kviz_ellenor: " + h, file=sys.stderr)
    return 1 if hibak else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
