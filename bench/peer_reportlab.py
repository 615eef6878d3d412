#!/usr/bin/python3
"""The yardstick for mirovela-print: ReportLab drawing the same three A4 pages
(sheet 1 on four-line staves, the blank practice page, the answer page) with
IPAGothic embedded, written to a PDF. bench_printing times it beside
mirovela-print.
    peer_reportlab.py WORDLIST OUT.pdf
"""
import sys

from reportlab.lib.pagesizes import A4
from reportlab.lib.units import mm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONT_FILE = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"


def read_lines(path):
    data = open(path, "rb").read()
    text = data.decode("cp932", errors="replace")
    lines = text.replace("\r\n", "\n").split("\n")
    return (lines + [""] * 23)[:23]


def staff(c, top, left, right, gap):
    # Four lines, the third dotted, as a stave of the sheet.
    for k in range(4):
        y = top - k * gap
        c.setDash([1, 2] if k == 2 else [])
        c.line(left, y, right, y)
    c.setDash([])


def main():
    lines = read_lines(sys.argv[1])
    pdfmetrics.registerFont(TTFont("IPAGothic", FONT_FILE))
    c = canvas.Canvas(sys.argv[2], pagesize=A4)
    width, height = A4
    left, right = 15 * mm, width - 15 * mm

    # Sheet 1: headings, name box, ten questions each over a stave.
    c.setFont("IPAGothic", 14)
    for i in range(3):
        c.drawString(left, height - (15 + 7 * i) * mm, lines[i])
    c.rect(width - 80 * mm, height - 30 * mm, 65 * mm, 12 * mm)
    c.setFont("IPAGothic", 11)
    for q in range(10):
        top = height - (45 + 24 * q) * mm
        c.drawString(left, top + 3 * mm, "%d. %s" % (q + 1, lines[3 + q]))
        staff(c, top - 2 * mm, left, right, 3 * mm)
    c.showPage()

    # The practice page: staves only.
    for s in range(20):
        staff(c, height - (20 + 13 * s) * mm, left, right, 3 * mm)
    c.showPage()

    # The answer page.
    c.setFont("IPAGothic", 14)
    c.drawString(left, height - 15 * mm, lines[0])
    c.setFont("IPAGothic", 11)
    for a in range(10):
        y = height - (35 + 12 * a) * mm
        c.drawString(left, y, "%d. %s" % (a + 1, lines[13 + a]))
        c.line(left, y - 2 * mm, right, y - 2 * mm)
    c.showPage()
    c.save()


if __name__ == "__main__":
    main()
