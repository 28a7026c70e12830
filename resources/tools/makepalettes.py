#!/usr/bin/env python3
"""Writes the built-in colour palette files of palettes/ from the one table
below. Run it after changing the table and commit what it writes:
    python3 resources/tools/makepalettes.py
"""
import os

# name, file, nodata, noift, filtered, stops ("pos value; ...", document order)
PALETTES = [
    ("Rainbow", "rainbow.xml", "red", "yellow", "#888888",
     "-100 #AA0000; -90 red; -60 yellow; -45 lime; -25 #8888FF; -15 #CCCCFF; -3 white; 0 white; 3 white; "
     "15 #CCCCFF; 25 #8888FF; 45 lime; 60 yellow; 90 red; 100 #AA0000"),
    ("Rainbow Inverted", "rainbowInverted.xml", "red", "yellow", "#888888",
     "-100 white; -97 white; -85 #CCCCFF; -75 #8888FF; -55 lime; -40 yellow; -10 red; 0 #AA0000; 10 red; "
     "40 yellow; 55 lime; 75 #8888FF; 85 #CCCCFF; 97 white; 100 white"),
    ("Grayscale", "grayscale.xml", "red", "yellow", "black",
     "-100 white; -50 #DDDDDD; 0 #101010; 50 #DDDDDD; 100 white"),
    ("Grayscale Inverted", "grayscaleInverted.xml", "red", "yellow", "white",
     "-100 #101010; -50 #DDDDDD; 0 white; 50 #DDDDDD; 100 #101010"),
    ("TOFD", "tofd.xml", "red", "yellow", "#888888", "-100 #000000; 100 white"),
    ("TOFD Inverted", "tofdInverted.xml", "red", "yellow", "#888888", "-100 white; 100 #000000"),
    ("Thermal", "thermal.xml", "red", "yellow", "black",
     "-100 #ffffff; -66.6 #ffff00; -33.3 #ff0000; 0 #000000; 33.3 #ff0000; 66.6 #ffff00; 100 #ffffff"),
    ("Thermal Inverted", "thermalInverted.xml", "red", "yellow", "#ffffff",
     "-100 #000000; -66.6 #ff0000; -33.3 #ffff00; 0 #ffffff; 33.3 #ffff00; 66.6 #ff0000; 100 #000000"),
    ("3-level Threshold", "3levelthreshold.xml", "red", "#000080", "#888888",
     "-100 #480000; -70 #A80000; -69.9999 #FC7C00; -30 #FCE400; -29.9999 #006000; 0 #00FF00; "
     "29.9999 #006000; 30 #FCE400; 69.9999 #FC7C00; 70 #A80000; 100 #480000"),
    ("3-level Threshold Inverted", "3levelthresholdInverted.xml", "red", "#000080", "#888888",
     "-100 #00FF00; -70 #006000; -69.9999 #FCE400; -30 #FC7C00; -29.9999 #A80000; 0 #480000; "
     "29.9999 #A80000; 30 #FC7C00; 69.9999 #FCE400; 70 #006000; 100 #00FF00"),
    ("Aeronautic", "aeronautic.xml", "red", "yellow", "black",
     "-100 #ffffff; -80 #ffff00; -50 #ff7f00; -20 #7f007f; 0 #000000; 20 #7f007f; 50 #ff7f00; 80 #ffff00; "
     "100 #ffffff"),
    ("Aeronautic Inverted", "aeronauticInverted.xml", "red", "yellow", "#ffffff",
     "-100 #000000; -80 #7f007f; -50 #ff7f00; -20 #ffff00; 0 #ffffff; 20 #ffff00; 50 #ff7f00; 80 #7f007f; "
     "100 #000000"),
    ("Spectrum", "spectrum.xml", "red", "yellow", "black",
     "-100 #800000; -83.3 red; -66.6 #ff8000; -50 yellow; -33.3 #00ffff; -16.6 blue; 0 #000080; 16.6 blue; "
     "33.3 #00ffff; 50 yellow; 66.6 #ff8000; 83.3 red; 100 #800000"),
    ("Spectrum Inverted", "spectrumInverted.xml", "red", "yellow", "black",
     "-100 #000080; -83.3 blue; -66.6 #00ffff; -50 yellow; -33.3 #ff8000; -16.6 red; 0 #800000; 16.6 red; "
     "33.3 #ff8000; 50 yellow; 66.6 #00ffff; 83.3 blue; 100 #000080"),
    ("Fire Ice", "fireice.xml", "red", "yellow", "#888888",
     "-100 #BFFFFF; -83.3 #00FFFF; -66.6 #0000FF; -50 #000000; -33.3 #FF0000; -16.6 #FFFF00; 0 #FFFFBF; "
     "16.6 #FFFF00; 33.3 #FF0000; 50 #000000; 66.6 #0000FF; 83.3 #00FFFF; 100 #BFFFFF"),
    ("Fire Ice Inverted", "fireiceInverted.xml", "red", "yellow", "#888888",
     "-100 #FFFFBF; -83.3 #FFFF00; -66.6 #FF0000; -50 #000000; -33.3 #0000FF; -16.6 #00FFFF; 0 #BFFFFF; "
     "16.6 #00FFFF; 33.3 #0000FF; 50 #000000; 66.6 #FF0000; 83.3 #FFFF00; 100 #FFFFBF"),
    ("Cubic Law", "cubiclaw.xml", "red", "yellow", "black",
     "-100 #780085; -93 #830DB5; -87 #7E40E0; -80 #6E62FD; -73 #5E84F2; -67 #4C9ED9; -60 #38B6B8; "
     "-53 #43C893; -47 #4FD66C; -40 #5CE349; -33 #85EB50; -27 #ADEC56; -20 #CCEC5A; -13 #DEDA5C; "
     "-7 #F3BE5E; 0 #F9965B; 7 #F3BE5E; 13 #DEDA5C; 20 #CCEC5A; 27 #ADEC56; 33 #85EB50; 40 #5CE349; "
     "47 #4FD66C; 53 #43C893; 60 #38B6B8; 67 #4C9ED9; 73 #5E84F2; 80 #6E62FD; 87 #7E40E0; 93 #830DB5; "
     "100 #780085"),
    ("Cubic Law Inverted", "cubiclawInverted.xml", "red", "yellow", "black",
     "-100 #F9965B; -93 #F3BE5E; -87 #DEDA5C; -80 #CCEC5A; -73 #ADEC56; -67 #85EB50; -60 #5CE349; "
     "-53 #4FD66C; -47 #43C893; -40 #38B6B8; -33 #4C9ED9; -27 #5E84F2; -20 #6E62FD; -13 #7E40E0; "
     "-7 #830DB5; 0 #780085; 7 #830DB5; 13 #7E40E0; 20 #6E62FD; 27 #5E84F2; 33 #4C9ED9; 40 #38B6B8; "
     "47 #43C893; 53 #4FD66C; 60 #5CE349; 67 #85EB50; 73 #ADEC56; 80 #CCEC5A; 87 #DEDA5C; 93 #F3BE5E; "
     "100 #F9965B"),
    ("ABF Amplitude", "abfamp.xml", "red", "yellow", "black",
     "-100 #ffffff; -98 #700000; -90 #823300; -85 #ba4c00; -80 #ea4900; -75 #ff8200; -70 #eace00; "
     "-65 #ffff00; -60 #00b500; -55 #00ff00; -50 #00ffff; -45 #00bfff; -40 #0077ff; -35 #0000c1; "
     "-30 #000094; -25 #000000; 0 #000000; 25 #000000; 30 #000094; 35 #0000c1; 40 #0077ff; 45 #00bfff; "
     "50 #00ffff; 55 #00ff00; 60 #00b500; 65 #ffff00; 70 #eace00; 75 #ff8200; 80 #ea4900; 85 #ba4c00; "
     "90 #823300; 98 #700000; 100 #ffffff"),
    ("ABF Amplitude Inverted", "abfampInverted.xml", "red", "yellow", "#ffffff",
     "-100 #000000; -75 #000000; -70 #000094; -65 #0000c1; -60 #0077ff; -55 #00bfff; -50 #00ffff; "
     "-45 #00ff00; -40 #00b500; -35 #ffff00; -30 #eace00; -25 #ff8200; -20 #ea4900; -15 #ba4c00; "
     "-10 #823300; -2 #700000; 0 #ffffff; 2 #700000; 10 #823300; 15 #ba4c00; 20 #ea4900; 25 #ff8200; "
     "30 #eace00; 35 #ffff00; 40 #00b500; 45 #00ff00; 50 #00ffff; 55 #00bfff; 60 #0077ff; 65 #0000c1; "
     "70 #000094; 75 #000000; 100 #000000"),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "palettes")
    for name, file_name, nodata, noift, filtered, stops in PALETTES:
        # No XML declaration: the reader wants the palette element first.
        lines = ['<colorpalette name="%s" version="1">' % name]
        for stop in stops.split(";"):
            pos, value = stop.split()
            lines.append('    <color pos="%s" value="%s"/>' % (pos, value))
        for special_id, value in (("nodata", nodata), ("noift", noift), ("filtered", filtered)):
            lines.append('    <specialcolor id="%s" value="%s"/>' % (special_id, value))
        lines.append("</colorpalette>")
        with open(os.path.join(folder, file_name), "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(lines) + "\n")
    with open(os.path.join(here, "..", "palettes.qrc"), "w", encoding="utf-8", newline="\n") as out:
        out.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for entry in sorted(p[1] for p in PALETTES):
            out.write("    <file>palettes/%s</file>\n" % entry)
        out.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
