#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw the program's pictures.

This script draws:

  * globe-32.png and globe-16.png -- the program icon: a small globe showing
    the Americas (green land on a blue sea) inside a round black outline,
    transparent outside the circle, stored as palette PNGs with at most
    16 colours;
  * worldmap.png -- a 400 x 230 world map on white in which every continent
    is filled with its own colour and outlined in black.

All coastlines below are rough outlines typed in by hand as
(longitude, latitude) pairs in degrees; they are meant to be recognisable,
not accurate.

Re-run from the repository root with

    /usr/bin/python3 resources/generate_pictures.py

It needs only Python 3 and Pillow, and always writes the same three files
next to itself.
"""

import math
import os
import struct
import zlib

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------------------
# Hand-drawn outlines, (longitude, latitude) in degrees.
# Longitudes above 180 are used for the part of Asia that reaches past the
# date line; the map drawing repeats such shapes 360 degrees further west.
# ---------------------------------------------------------------------------

# Border between Europe and Asia: along the Urals and the Ural river down to
# the Caspian Sea (north to south).
URAL_BORDER = [
    (66.5, 69.0), (64.0, 67.0), (60.0, 64.0), (59.0, 60.0), (59.5, 55.0),
    (58.5, 52.0), (55.0, 51.0), (52.5, 51.5), (51.5, 48.5), (51.8, 47.0),
]

# West and north shore of the Caspian Sea, from the Caucasus up to the
# mouth of the Ural river.
CASPIAN_WEST_SHORE = [
    (48.5, 41.8), (47.5, 43.0), (46.7, 44.5), (47.5, 45.8), (49.0, 46.5),
    (51.8, 47.0),
]

# Crest of the Caucasus, from the Caspian Sea to the Black Sea.
CAUCASUS = [
    (48.5, 41.8), (46.0, 42.3), (44.5, 42.7), (42.4, 43.3), (39.8, 43.9),
    (38.2, 44.4),
]

# The Suez isthmus, shared by Africa and Asia (south to north).
SUEZ = [(32.6, 29.9), (32.3, 31.2)]

# The Panama / Colombia border, shared by the two Americas
# (Caribbean side first).
DARIEN = [(-77.4, 8.6), (-77.9, 7.3)]

NORTH_AMERICA_MAINLAND = [
    # Alaska, Arctic coast
    (-168.0, 65.6), (-166.5, 68.3), (-163.0, 69.6), (-156.5, 71.3),
    (-150.0, 70.4), (-141.0, 69.6), (-135.0, 69.0), (-128.0, 70.0),
    (-122.0, 69.6), (-117.0, 69.0), (-108.0, 68.5), (-101.0, 67.8),
    (-96.0, 68.0), (-94.0, 71.5), (-91.0, 69.5), (-88.0, 68.0),
    (-85.0, 69.5), (-82.0, 69.3), (-84.0, 66.5), (-87.0, 64.5),
    # Hudson Bay
    (-91.0, 62.5), (-93.5, 61.0), (-94.0, 59.0), (-92.5, 57.0),
    (-87.0, 55.7), (-82.5, 55.0), (-80.0, 51.5), (-79.0, 54.5),
    (-77.0, 60.0), (-78.0, 62.3), (-73.0, 62.0), (-70.0, 61.0),
    (-67.0, 58.5), (-64.5, 60.3),
    # Labrador, Gulf of St Lawrence, New England
    (-61.5, 56.0), (-57.5, 52.0), (-56.0, 51.5), (-60.0, 50.3),
    (-66.0, 50.0), (-69.0, 48.3), (-64.3, 48.8), (-64.5, 46.3),
    (-60.0, 46.5), (-63.5, 44.5), (-66.0, 43.8), (-70.0, 43.5),
    (-70.0, 41.7), (-74.0, 40.6), (-76.0, 38.0), (-75.8, 35.5),
    (-78.0, 33.8), (-81.0, 31.5),
    # Florida and the Gulf of Mexico
    (-80.5, 28.0), (-80.0, 25.5), (-81.5, 25.2), (-82.7, 28.0),
    (-84.0, 30.0), (-86.5, 30.4), (-89.5, 30.2), (-89.3, 29.2),
    (-94.0, 29.6), (-97.2, 27.5), (-97.7, 24.0), (-97.5, 21.5),
    (-96.0, 19.0), (-94.5, 18.2), (-91.0, 18.7), (-90.5, 21.0),
    (-87.0, 21.5),
    # Central America, Caribbean side
    (-87.5, 18.0), (-88.5, 16.0), (-86.0, 16.0), (-83.2, 15.0),
    (-83.5, 11.0), (-81.5, 9.0), (-79.5, 9.6),
] + DARIEN + [
    # Central America and Mexico, Pacific side
    (-79.5, 8.3), (-80.5, 7.3), (-83.0, 8.2), (-85.7, 10.0),
    (-87.5, 13.0), (-91.5, 14.0), (-94.5, 16.0), (-98.0, 16.3),
    (-102.0, 18.0), (-105.5, 20.0), (-105.5, 22.5), (-108.0, 25.5),
    (-111.0, 28.5), (-114.5, 31.5),
    # Baja California
    (-114.3, 30.0), (-112.8, 28.0), (-111.0, 25.5), (-109.8, 23.2),
    (-110.3, 23.0), (-112.5, 24.8), (-114.5, 27.5), (-115.8, 29.8),
    (-117.0, 32.5),
    # Pacific coast
    (-118.5, 34.0), (-120.6, 34.6), (-122.5, 37.5), (-124.0, 40.5),
    (-124.2, 43.0), (-124.0, 46.2), (-124.7, 48.4), (-123.0, 49.0),
    (-127.0, 50.5), (-130.0, 54.5), (-133.0, 57.3), (-136.0, 58.5),
    (-140.0, 59.8), (-146.0, 60.8), (-150.0, 59.5), (-154.0, 57.5),
    # Alaska peninsula and the Bering Sea coast
    (-158.0, 56.0), (-162.0, 55.0), (-164.5, 54.5), (-160.0, 56.5),
    (-157.0, 58.7), (-162.0, 58.5), (-164.5, 60.5), (-165.5, 62.0),
    (-164.0, 63.3), (-161.0, 64.5), (-166.0, 64.5),
]

GREENLAND = [
    (-73.0, 78.2), (-66.0, 81.0), (-60.0, 82.2), (-45.0, 82.7),
    (-32.0, 83.6), (-20.0, 82.8), (-12.0, 81.5), (-18.0, 77.0),
    (-19.0, 74.0), (-22.0, 70.5), (-26.0, 68.5), (-32.0, 68.0),
    (-38.0, 65.5), (-40.5, 63.0), (-43.5, 60.0), (-46.0, 60.8),
    (-50.0, 62.5), (-52.0, 65.5), (-53.5, 68.0), (-51.0, 70.0),
    (-55.0, 71.5), (-58.0, 75.5), (-66.0, 76.3), (-72.0, 77.5),
]

NORTH_AMERICA_ISLANDS = [
    # Baffin Island
    [(-64.5, 63.0), (-68.0, 62.5), (-72.0, 64.0), (-74.0, 65.8),
     (-73.0, 68.0), (-78.0, 70.0), (-84.0, 70.0), (-90.0, 72.0),
     (-86.0, 73.8), (-80.0, 73.7), (-76.0, 72.5), (-71.0, 71.0),
     (-68.0, 70.3), (-66.5, 68.0), (-62.0, 66.7), (-64.0, 65.2)],
    # Ellesmere Island
    [(-78.0, 76.5), (-88.0, 77.0), (-93.0, 79.5), (-88.0, 81.0),
     (-75.0, 83.0), (-62.0, 82.3), (-70.0, 80.0), (-76.0, 78.5)],
    # Devon Island
    [(-92.0, 75.5), (-80.0, 76.5), (-79.0, 74.5), (-92.0, 74.5)],
    # Victoria Island
    [(-118.0, 71.0), (-118.0, 73.0), (-112.0, 73.0), (-105.0, 73.5),
     (-101.0, 70.0), (-104.0, 68.5), (-112.0, 68.5), (-117.0, 69.5)],
    # Banks Island
    [(-125.0, 71.8), (-120.0, 74.3), (-115.0, 73.5), (-117.0, 71.3),
     (-121.0, 71.3)],
    # Melville Island
    [(-116.0, 75.5), (-105.0, 76.0), (-105.0, 74.5), (-114.0, 74.5)],
    # Southampton Island
    [(-86.0, 64.5), (-80.5, 63.5), (-83.0, 65.7), (-87.0, 65.8)],
    # Newfoundland
    [(-59.3, 47.6), (-52.6, 47.3), (-53.5, 49.5), (-55.5, 51.6),
     (-57.5, 50.5)],
    # Vancouver Island
    [(-128.3, 50.8), (-124.0, 49.0), (-123.3, 48.4), (-125.5, 48.9)],
    # Cuba
    [(-85.0, 21.9), (-81.0, 23.2), (-77.0, 22.2), (-74.2, 20.2),
     (-77.5, 19.9), (-80.0, 21.7), (-83.0, 21.8)],
    # Hispaniola
    [(-74.4, 18.5), (-72.5, 19.9), (-69.5, 19.6), (-68.4, 18.6),
     (-71.5, 17.6)],
]

SOUTH_AMERICA = DARIEN[:1] + [
    # Caribbean coast
    (-76.0, 9.5), (-75.5, 10.8), (-73.0, 11.5), (-71.8, 12.4),
    (-70.0, 12.2), (-67.0, 10.6), (-64.0, 10.6), (-61.5, 10.5),
    (-60.5, 8.5), (-57.5, 6.0), (-54.0, 5.8), (-51.5, 4.3),
    # Atlantic coast of Brazil
    (-50.0, 1.8), (-50.5, 0.0), (-48.5, -1.0), (-44.5, -2.5),
    (-41.0, -2.9), (-38.5, -3.7), (-35.2, -5.5), (-34.8, -7.5),
    (-35.5, -9.5), (-37.5, -12.0), (-39.0, -13.5), (-39.0, -17.5),
    (-40.8, -21.5), (-42.0, -23.0), (-44.5, -23.3), (-48.5, -26.0),
    (-48.7, -28.5), (-51.0, -31.0), (-53.5, -34.0), (-55.0, -35.0),
    # River Plate, Patagonia, Tierra del Fuego
    (-57.0, -36.3), (-57.5, -38.0), (-62.0, -39.0), (-62.3, -41.0),
    (-65.0, -41.0), (-63.6, -42.8), (-65.5, -45.0), (-67.5, -46.5),
    (-66.0, -47.8), (-68.5, -50.3), (-69.0, -52.0), (-68.3, -52.5),
    (-65.5, -54.8), (-67.0, -55.8), (-71.0, -54.5), (-74.5, -52.5),
    # Pacific coast
    (-75.5, -48.0), (-74.0, -44.0), (-73.5, -41.0), (-73.5, -37.0),
    (-71.5, -32.0), (-71.5, -28.0), (-70.5, -23.0), (-70.2, -18.3),
    (-75.5, -15.5), (-77.0, -12.0), (-79.5, -7.5), (-81.2, -5.5),
    (-80.3, -3.5), (-80.5, -1.0), (-80.0, 1.0), (-79.0, 1.5),
    (-77.5, 4.0), (-77.3, 7.0),
] + DARIEN[1:]

SOUTH_AMERICA_ISLANDS = [
    # Falkland Islands
    [(-61.3, -51.0), (-57.8, -51.5), (-59.0, -52.3), (-61.0, -52.0)],
]

EUROPE_MAINLAND = [
    # Arctic coast, west of the Urals
    (64.0, 69.3), (60.5, 69.8), (58.0, 68.9), (53.0, 68.5),
    (46.5, 67.8), (44.0, 68.3), (43.5, 66.3), (40.5, 64.6),
    (37.5, 63.9), (34.8, 64.5), (34.8, 65.9), (39.0, 66.1),
    (41.0, 67.2), (36.0, 69.0), (33.0, 69.3), (31.0, 70.3),
    (28.0, 71.0), (25.0, 71.1), (21.0, 70.2), (18.0, 69.8),
    # Norway
    (15.5, 68.5), (14.0, 67.5), (12.5, 66.0), (10.5, 64.5),
    (8.0, 63.5), (5.3, 62.3), (5.0, 61.0), (5.5, 59.0), (6.5, 58.1),
    (8.0, 58.1), (9.5, 59.0), (10.5, 59.4),
    # Sweden and Finland round the Baltic
    (11.2, 59.0), (11.7, 58.0), (12.6, 56.5), (12.8, 55.5),
    (14.2, 55.4), (16.5, 56.5), (16.5, 58.0), (18.5, 59.3),
    (18.8, 60.0), (17.2, 61.0), (17.5, 62.5), (19.0, 63.5),
    (21.0, 64.5), (22.0, 65.5), (24.0, 65.8), (25.4, 65.4),
    (25.0, 65.0), (21.5, 62.5), (21.5, 60.7), (23.0, 60.0),
    (27.0, 60.5), (30.0, 60.0), (28.0, 59.5), (26.0, 59.5),
    (23.5, 59.0), (24.2, 58.3), (24.3, 57.3), (22.5, 57.7),
    (21.2, 57.0), (21.0, 55.5), (19.5, 54.4), (18.5, 54.8),
    (16.0, 54.3), (14.5, 53.9), (13.0, 54.4), (10.9, 54.0),
    # Denmark, the Low Countries, France
    (10.8, 54.8), (10.3, 56.2), (10.6, 57.7), (8.1, 56.5),
    (8.7, 55.0), (8.5, 53.6), (6.5, 53.5), (4.7, 53.0),
    (3.5, 51.4), (1.8, 51.0), (1.5, 50.2), (0.2, 49.5),
    (-1.6, 49.7), (-1.5, 48.6), (-3.0, 48.8), (-4.7, 48.6),
    (-4.5, 47.9), (-2.3, 47.1), (-1.2, 46.0), (-1.2, 44.6),
    (-1.6, 43.4),
    # Iberia
    (-4.0, 43.4), (-8.0, 43.7), (-9.3, 43.0), (-8.7, 41.0),
    (-9.5, 39.4), (-8.8, 38.7), (-9.0, 37.0), (-7.5, 37.2),
    (-6.3, 36.8), (-5.6, 36.0), (-4.5, 36.6), (-2.0, 36.7),
    (-0.5, 38.3), (0.0, 39.8), (1.0, 41.0), (3.2, 41.8),
    (3.1, 42.5), (4.0, 43.5), (6.0, 43.1), (7.5, 43.8),
    # Italy
    (8.8, 44.4), (10.3, 43.7), (11.2, 42.5), (13.0, 41.3),
    (14.5, 40.6), (15.8, 40.0), (15.6, 38.2), (16.1, 38.0),
    (17.1, 39.0), (16.6, 39.6), (17.2, 40.5), (18.5, 40.2),
    (16.0, 41.5), (14.7, 42.1), (13.6, 43.5), (12.4, 44.5),
    (12.3, 45.3), (13.6, 45.7),
    # The Balkans and Greece
    (13.7, 45.1), (15.0, 44.5), (16.0, 43.5), (18.5, 42.5),
    (19.4, 41.8), (20.0, 39.7), (21.2, 39.2), (21.1, 37.8),
    (21.7, 36.9), (22.5, 36.5), (23.0, 37.5), (24.0, 38.0),
    (23.0, 38.5), (23.5, 39.5), (22.8, 40.5), (24.0, 40.8),
    (26.0, 40.8), (26.5, 40.5), (28.0, 41.0), (29.0, 41.2),
    # Black Sea
    (28.0, 42.0), (27.9, 42.8), (28.7, 44.3), (29.7, 45.3),
    (30.5, 46.0), (31.0, 46.6), (33.5, 46.0), (32.5, 45.4),
    (33.5, 44.5), (35.0, 44.8), (36.5, 45.3), (37.5, 44.9),
] + CAUCASUS[::-1] + CASPIAN_WEST_SHORE[1:-1] + URAL_BORDER[::-1]

EUROPE_ISLANDS = [
    # Great Britain
    [(-5.7, 50.1), (-4.0, 50.4), (-2.0, 50.6), (0.5, 50.8),
     (1.4, 51.3), (0.9, 51.8), (1.7, 52.6), (0.2, 53.6),
     (-0.4, 54.4), (-1.6, 55.6), (-2.5, 56.0), (-2.7, 56.3),
     (-1.8, 57.5), (-3.5, 57.7), (-3.1, 58.6), (-5.0, 58.6),
     (-5.9, 57.5), (-5.5, 56.3), (-5.6, 55.3), (-4.9, 54.8),
     (-3.3, 54.9), (-3.5, 54.2), (-3.0, 53.8), (-3.1, 53.3),
     (-4.6, 53.3), (-4.2, 52.8), (-4.2, 52.3), (-5.2, 51.8),
     (-3.5, 51.5), (-3.1, 51.2), (-4.3, 51.2)],
    # Ireland
    [(-6.0, 52.2), (-6.1, 53.5), (-5.5, 54.4), (-6.0, 55.2),
     (-7.5, 55.3), (-8.5, 54.6), (-10.0, 54.2), (-9.8, 53.5),
     (-10.3, 52.0), (-9.5, 51.5), (-8.0, 51.8)],
    # Iceland
    [(-22.5, 64.0), (-24.0, 65.5), (-22.0, 66.4), (-16.0, 66.5),
     (-13.5, 65.2), (-14.5, 64.3), (-18.5, 63.4), (-21.0, 63.8)],
    # Sicily, Sardinia, Corsica
    [(12.4, 38.0), (15.6, 38.3), (15.1, 36.7), (12.5, 37.6)],
    [(8.2, 39.0), (8.4, 41.0), (9.7, 41.0), (9.6, 39.2)],
    [(8.6, 41.4), (8.6, 42.9), (9.4, 43.0), (9.5, 41.5)],
    # Novaya Zemlya
    [(52.0, 71.5), (55.0, 73.8), (59.0, 75.7), (66.0, 76.9),
     (69.0, 76.8), (63.0, 75.3), (59.0, 74.2), (57.5, 72.5),
     (57.5, 70.7), (53.5, 70.8)],
    # Svalbard
    [(11.0, 78.5), (12.0, 79.8), (16.0, 79.9), (20.0, 80.5),
     (27.0, 80.2), (22.0, 78.5), (18.0, 77.0), (14.0, 77.2)],
]

AFRICA_MAINLAND = SUEZ[1:] + [
    # Mediterranean coast
    (31.0, 31.6), (29.5, 31.0), (25.2, 31.6), (23.0, 32.6),
    (20.1, 32.2), (19.5, 30.3), (15.5, 31.5), (11.5, 33.1),
    (10.1, 34.2), (11.1, 35.3), (10.8, 36.9), (9.8, 37.3),
    (8.0, 37.0), (3.0, 36.8), (0.0, 35.8), (-2.0, 35.1),
    (-5.4, 35.9),
    # Atlantic coast
    (-6.0, 35.5), (-6.8, 34.0), (-9.6, 30.5), (-9.8, 29.2),
    (-11.5, 28.0), (-13.0, 27.5), (-14.5, 26.0), (-16.0, 24.0),
    (-17.0, 21.0), (-16.0, 19.5), (-16.5, 16.5), (-17.5, 14.7),
    (-16.8, 13.5), (-16.7, 12.3), (-15.0, 11.0), (-13.5, 9.5),
    (-12.5, 7.6), (-11.0, 6.8), (-7.5, 4.4), (-5.0, 5.1),
    (-2.0, 4.8), (1.0, 6.0), (2.5, 6.4), (4.5, 6.3), (6.0, 4.3),
    (7.0, 4.4), (8.5, 4.5), (9.5, 3.8), (9.8, 2.5), (9.3, 1.0),
    (9.4, -0.5), (8.8, -1.0), (10.5, -3.2), (12.0, -5.0),
    (12.3, -6.0), (13.0, -8.0), (13.5, -11.0), (12.5, -13.5),
    (11.8, -16.5), (12.5, -18.5), (14.5, -22.5), (15.3, -27.0),
    (16.5, -28.6), (17.8, -31.0), (18.4, -34.0),
    # Cape and Indian Ocean coast
    (20.0, -34.8), (22.5, -34.0), (25.0, -34.0), (26.5, -33.8),
    (28.5, -32.5), (30.0, -31.3), (31.3, -29.3), (32.5, -28.5),
    (32.9, -26.0), (35.5, -24.0), (35.3, -22.0), (34.8, -20.0),
    (36.5, -18.9), (39.0, -17.0), (40.7, -14.5), (40.5, -10.5),
    (39.3, -8.0), (39.2, -6.5), (39.0, -4.8), (40.2, -2.7),
    (41.6, -1.7), (43.5, 0.5), (46.0, 2.3), (48.0, 4.5),
    (49.7, 8.0), (51.0, 10.5), (51.3, 11.8),
    # Horn of Africa and the Red Sea
    (48.5, 11.2), (45.0, 10.5), (43.5, 11.6), (43.2, 12.7),
    (41.0, 14.5), (39.5, 15.8), (38.5, 18.0), (37.3, 21.0),
    (36.9, 22.1), (35.7, 23.9), (34.5, 26.0), (33.5, 27.5),
] + SUEZ[:1]

AFRICA_ISLANDS = [
    # Madagascar
    [(49.3, -12.0), (50.5, -15.3), (49.5, -17.5), (48.0, -22.0),
     (47.0, -25.0), (45.2, -25.5), (44.0, -24.5), (43.6, -22.0),
     (44.4, -20.0), (44.0, -17.0), (46.0, -15.8), (47.8, -14.0)],
]

ASIA_MAINLAND = URAL_BORDER[:1] + [
    # Arctic coast of Siberia
    (68.0, 71.5), (69.5, 73.3), (72.8, 72.8), (72.5, 70.0),
    (73.5, 68.0), (74.5, 69.5), (74.0, 72.0), (78.0, 72.3),
    (80.0, 73.5), (86.5, 74.0), (87.0, 75.1), (90.0, 76.0),
    (98.0, 76.3), (104.0, 77.7), (107.0, 76.8), (113.0, 76.0),
    (113.5, 73.5), (118.0, 73.5), (124.0, 73.8), (129.0, 72.5),
    (132.0, 71.5), (140.0, 72.5), (146.0, 72.3), (150.0, 71.5),
    (154.0, 71.0), (160.0, 70.5), (164.0, 69.7), (170.0, 70.0),
    (176.0, 69.7), (180.0, 69.0), (186.0, 67.5), (190.3, 66.0),
    # Chukotka and Kamchatka
    (188.5, 64.8), (186.5, 64.3), (181.5, 65.3), (178.0, 64.5),
    (179.0, 62.5), (174.0, 61.8), (170.0, 60.0), (166.0, 60.2),
    (163.0, 59.8), (163.5, 58.0), (162.0, 56.0), (160.0, 53.0),
    (156.7, 51.0), (156.0, 53.0), (156.0, 57.0), (157.0, 57.8),
    (160.0, 60.5), (160.0, 61.5), (156.0, 61.5), (152.0, 59.2),
    (148.0, 59.3), (143.0, 59.3), (140.5, 58.0), (137.0, 54.0),
    (141.4, 53.0), (140.5, 50.0), (140.5, 48.0), (138.0, 46.0),
    (135.0, 43.5), (132.0, 43.0), (130.0, 42.3), (129.5, 41.0),
    # Korea and China
    (128.0, 39.5), (129.5, 37.0), (129.3, 35.2), (127.0, 34.6),
    (126.3, 34.5), (126.5, 36.0), (126.2, 37.6), (125.0, 38.0),
    (124.5, 39.8), (122.0, 40.5), (121.0, 39.0), (121.5, 40.9),
    (119.5, 39.5), (118.0, 39.2), (117.7, 38.5), (119.0, 37.2),
    (122.5, 37.3), (120.5, 36.0), (119.3, 35.0), (120.8, 32.5),
    (122.0, 31.0), (121.5, 29.0), (120.0, 26.5), (119.0, 25.0),
    (116.5, 23.0), (113.0, 22.2), (110.5, 21.0), (109.7, 21.5),
    (108.0, 21.6),
    # Indochina and the Malay peninsula
    (106.5, 20.5), (105.8, 19.0), (107.0, 17.0), (109.0, 15.0),
    (109.3, 12.0), (107.0, 10.5), (105.0, 8.6), (104.8, 10.5),
    (103.0, 11.0), (101.5, 12.7), (100.0, 13.5), (99.2, 10.5),
    (100.3, 8.3), (100.5, 7.0), (103.4, 4.5), (104.2, 1.4),
    (103.5, 1.3), (101.3, 2.8), (100.3, 5.5), (98.3, 8.0),
    (98.6, 10.0), (98.3, 13.0), (97.7, 16.5), (95.0, 15.8),
    (94.3, 16.5), (94.0, 19.0), (92.3, 20.8), (91.8, 22.3),
    # India
    (90.0, 22.0), (88.0, 21.6), (86.9, 20.5), (85.0, 19.3),
    (82.3, 16.5), (80.2, 15.2), (80.3, 13.0), (79.8, 10.3),
    (78.2, 8.9), (77.5, 8.1), (76.5, 9.5), (75.5, 12.0),
    (74.3, 14.5), (72.8, 19.0), (72.5, 21.5), (70.5, 20.8),
    (69.0, 22.3), (68.5, 23.5), (67.0, 24.8),
    # Iran, the Persian Gulf, Arabia
    (65.0, 25.3), (61.5, 25.2), (57.3, 25.8), (56.3, 27.1),
    (54.5, 26.7), (51.5, 27.9), (50.3, 29.5), (48.5, 30.0),
    (47.9, 29.9), (48.0, 29.0), (49.5, 27.0), (50.5, 26.0),
    (51.5, 25.8), (51.5, 24.3), (54.0, 24.2), (56.0, 26.2),
    (56.5, 24.5), (58.8, 22.5), (57.8, 19.0), (55.5, 17.5),
    (52.0, 15.7), (48.0, 14.0), (45.0, 12.8), (43.4, 12.7),
    (42.8, 15.0), (42.6, 16.5), (40.8, 19.5), (39.0, 21.5),
    (38.5, 23.5), (37.0, 25.5), (35.0, 28.0), (34.9, 29.5),
    # Sinai
    (34.3, 27.8),
] + SUEZ + [
    # The Levant and Turkey
    (34.2, 31.3), (34.9, 32.6), (35.5, 33.9), (35.9, 35.3),
    (36.1, 36.7), (34.6, 36.8), (32.8, 36.1), (30.6, 36.7),
    (29.3, 36.3), (27.4, 37.0), (26.5, 38.3), (26.7, 39.4),
    (26.2, 40.0), (27.5, 40.4), (29.0, 40.4), (29.1, 41.1),
    (31.0, 41.1), (33.0, 42.0), (35.0, 42.0), (36.5, 41.3),
    (38.5, 40.9), (40.0, 41.0), (41.6, 41.6), (41.5, 42.5),
    (40.0, 43.4),
]

# The Asian outline continues from the Black Sea along the Caucasus to the
# Caspian Sea and then north along the Urals back to its start.
ASIA_MAINLAND = (ASIA_MAINLAND + CAUCASUS[::-1]
                 + CASPIAN_WEST_SHORE + URAL_BORDER[::-1][:-1])

ASIA_ISLANDS = [
    # Honshu, Kyushu, Shikoku, Hokkaido
    [(130.9, 34.0), (132.5, 35.5), (135.5, 35.6), (136.8, 37.3),
     (138.5, 37.5), (140.0, 39.5), (140.0, 40.8), (141.5, 41.4),
     (142.0, 39.5), (141.0, 38.2), (140.9, 36.9), (140.8, 35.7),
     (139.8, 35.0), (138.8, 34.6), (137.0, 34.6), (135.2, 33.6),
     (132.5, 34.1)],
    [(129.7, 33.2), (130.3, 31.2), (131.3, 31.4), (131.9, 33.2),
     (130.9, 33.9)],
    [(132.4, 33.3), (134.7, 34.2), (134.2, 33.2), (133.0, 32.8)],
    [(140.0, 42.4), (140.1, 41.5), (141.0, 41.8), (143.3, 42.0),
     (145.6, 43.3), (144.5, 44.0), (141.6, 45.4), (141.3, 43.3),
     (140.3, 43.2)],
    # Sakhalin
    [(142.0, 46.0), (143.5, 46.5), (143.0, 49.3), (143.2, 51.5),
     (143.0, 54.0), (142.5, 54.3), (141.8, 53.0), (142.0, 51.0),
     (141.8, 48.5)],
    # Taiwan, Hainan, Sri Lanka, Cyprus
    [(120.1, 23.0), (120.9, 22.0), (121.9, 24.8), (121.5, 25.3),
     (120.2, 23.8)],
    [(108.6, 19.2), (110.5, 20.1), (111.0, 19.6), (110.0, 18.2),
     (108.7, 18.5)],
    [(79.8, 8.0), (80.2, 9.8), (81.8, 7.5), (81.6, 6.4), (80.6, 5.9),
     (79.8, 6.5)],
    [(32.3, 34.7), (33.0, 35.4), (34.6, 35.7), (34.0, 34.9),
     (32.9, 34.6)],
    # The Philippines: Luzon, the Visayas, Mindanao
    [(120.6, 18.5), (122.2, 18.5), (122.3, 16.5), (121.6, 15.7),
     (122.0, 14.0), (124.0, 13.7), (124.0, 12.5), (120.6, 14.3),
     (119.8, 16.3)],
    [(121.9, 11.9), (125.3, 12.5), (125.8, 11.0), (124.5, 9.8),
     (122.5, 9.7)],
    [(122.0, 7.0), (123.5, 7.8), (125.4, 9.8), (126.5, 7.2),
     (125.5, 5.8), (124.0, 6.5), (122.2, 6.9)],
    # Borneo, Sumatra, Java, Sulawesi, Timor
    [(109.6, 1.8), (111.0, 1.5), (113.0, 3.2), (115.5, 5.0),
     (117.0, 7.0), (119.2, 5.2), (118.1, 4.3), (117.7, 2.1),
     (119.0, 0.9), (117.5, -0.6), (116.5, -2.5), (116.0, -4.0),
     (114.6, -3.6), (111.7, -3.0), (110.1, -1.7), (109.0, 0.2)],
    [(95.2, 5.6), (97.5, 5.2), (100.3, 2.5), (103.7, -0.9),
     (104.5, -2.3), (106.0, -3.3), (105.8, -5.8), (104.5, -5.9),
     (102.3, -4.0), (100.5, -1.1), (98.7, 1.7), (97.0, 3.2)],
    [(105.2, -6.8), (106.0, -5.9), (108.3, -6.2), (110.8, -6.4),
     (112.6, -6.9), (114.5, -7.6), (114.4, -8.7), (110.8, -8.2),
     (108.0, -7.8), (106.4, -7.4)],
    [(119.4, -5.5), (119.5, -3.5), (120.5, 0.8), (123.0, 0.9),
     (125.0, 1.5), (124.0, 0.4), (121.0, 0.3), (121.0, -1.0),
     (123.2, -1.0), (121.5, -2.0), (122.5, -4.8), (120.5, -3.0),
     (120.4, -5.6)],
    [(124.0, -10.1), (125.0, -9.1), (127.3, -8.4), (126.9, -8.8),
     (124.4, -10.2)],
    # Severnaya Zemlya and the New Siberian Islands
    [(96.0, 79.0), (100.0, 79.8), (98.0, 80.8), (104.0, 79.3),
     (99.0, 78.3)],
    [(136.0, 75.5), (139.0, 76.2), (145.0, 75.6), (141.0, 73.9),
     (137.0, 74.5)],
]

# The Caspian Sea is water inside Eurasia.
CASPIAN_SEA = CASPIAN_WEST_SHORE + [
    (53.0, 46.8), (53.2, 45.3), (51.0, 44.5), (53.5, 41.5),
    (53.0, 40.0), (53.9, 37.3), (51.0, 36.7), (49.0, 37.8),
    (49.5, 40.3), (50.4, 40.5),
]

AUSTRALIA_MAINLAND = [
    (113.5, -22.0), (113.5, -25.5), (115.0, -29.5), (115.0, -34.0),
    (117.8, -35.0), (121.8, -33.9), (124.0, -33.0), (126.0, -32.3),
    (129.0, -31.6), (131.2, -31.5), (134.0, -32.8), (135.5, -34.9),
    (136.8, -33.3), (137.8, -32.8), (137.9, -35.1), (139.5, -35.8),
    (140.3, -38.0), (143.5, -38.8), (146.3, -39.1), (148.0, -37.8),
    (150.0, -37.5), (150.8, -34.5), (152.5, -32.0), (153.6, -28.5),
    (153.0, -25.5), (151.0, -23.5), (149.5, -22.3), (148.5, -20.2),
    (146.3, -18.6), (145.4, -16.0), (145.3, -14.8), (143.6, -14.0),
    (143.5, -12.5), (142.5, -10.7), (141.6, -12.5), (141.5, -15.5),
    (140.8, -17.5), (139.3, -17.3), (137.5, -16.0), (135.5, -15.0),
    (136.0, -13.7), (136.8, -12.2), (135.0, -12.0), (132.5, -11.5),
    (131.5, -12.3), (130.2, -12.9), (129.5, -15.0), (127.8, -14.2),
    (126.0, -14.2), (124.5, -16.2), (122.2, -17.8), (121.5, -19.5),
    (119.0, -20.0), (116.5, -20.7), (114.5, -21.8),
]

OCEANIA_ISLANDS = [
    # Tasmania
    [(144.7, -40.7), (148.3, -40.9), (148.0, -43.2), (146.8, -43.6),
     (145.3, -42.2)],
    # New Zealand, North and South Island
    [(172.7, -34.4), (174.5, -36.2), (175.3, -37.0), (176.0, -37.6),
     (178.5, -37.7), (177.9, -39.2), (176.8, -39.6), (176.0, -41.3),
     (175.2, -41.6), (174.6, -41.3), (175.0, -40.0), (173.8, -39.2),
     (174.6, -38.0), (174.5, -36.7), (173.0, -35.0)],
    [(172.6, -40.5), (174.3, -41.3), (174.0, -42.0), (172.8, -43.5),
     (171.2, -44.4), (170.6, -45.9), (169.0, -46.6), (166.5, -46.0),
     (166.6, -45.2), (168.3, -44.0), (170.8, -42.7), (172.0, -41.4)],
    # New Guinea
    [(131.0, -1.3), (132.3, -0.4), (134.0, -0.9), (134.2, -2.8),
     (135.5, -3.3), (137.5, -1.5), (141.0, -2.6), (145.8, -4.9),
     (147.5, -6.3), (147.8, -8.0), (150.5, -10.3), (149.0, -10.5),
     (147.0, -9.8), (146.0, -8.2), (144.0, -7.7), (143.3, -9.0),
     (142.0, -9.2), (141.0, -9.1), (139.0, -8.2), (138.0, -8.4),
     (138.8, -7.0), (138.0, -5.5), (135.0, -4.4), (133.0, -4.1),
     (132.8, -3.1), (131.9, -2.8), (133.6, -2.3), (132.0, -2.0)],
    # New Britain, New Caledonia, Fiji
    [(148.3, -5.5), (150.5, -5.3), (152.0, -4.2), (152.4, -5.0),
     (151.0, -6.3), (148.5, -6.0)],
    [(163.9, -20.1), (164.9, -20.3), (167.1, -22.4), (166.3, -22.3)],
    [(177.2, -17.5), (178.6, -17.3), (178.4, -18.2), (177.3, -18.1)],
]

# ---------------------------------------------------------------------------
# The world map
# ---------------------------------------------------------------------------

MAP_WIDTH, MAP_HEIGHT = 400, 230
MAP_SCALE = 4                     # drawn this many times larger, then reduced
MAP_TOP_LAT, MAP_BOTTOM_LAT = 84.0, -60.0
BORDER_BOOST = 1.8               # makes thin reduced borders fully black

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# (name, fill colour, list of outlines)
CONTINENTS = [
    ("North America", (255, 140, 0),
     [NORTH_AMERICA_MAINLAND, GREENLAND] + NORTH_AMERICA_ISLANDS),
    ("South America", (220, 20, 20),
     [SOUTH_AMERICA] + SOUTH_AMERICA_ISLANDS),
    ("Europe", (40, 170, 40),
     [EUROPE_MAINLAND] + EUROPE_ISLANDS),
    ("Africa", (255, 220, 0),
     [AFRICA_MAINLAND] + AFRICA_ISLANDS),
    ("Asia", (135, 206, 250),
     [ASIA_MAINLAND] + ASIA_ISLANDS),
    ("Australia and Oceania", (106, 90, 205),
     [AUSTRALIA_MAINLAND] + OCEANIA_ISLANDS),
]


def miller_y(lat):
    """Miller cylindrical projection: latitude in degrees to a y value in
    the same units as longitude in radians."""
    phi = math.radians(lat)
    return 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * phi))


def map_point(lon, lat):
    """Longitude/latitude to pixel coordinates on the (unscaled) map."""
    x = (lon + 180.0) / 360.0 * MAP_WIDTH
    px_per_radian = MAP_WIDTH / (2 * math.pi)
    top, bottom = miller_y(MAP_TOP_LAT), miller_y(MAP_BOTTOM_LAT)
    margin = (MAP_HEIGHT - (top - bottom) * px_per_radian) / 2
    y = margin + (top - miller_y(lat)) * px_per_radian
    return x, y


def map_outline(points, scale, shift=0.0):
    return [tuple(c * scale for c in map_point(lon + shift, lat))
            for lon, lat in points]


def shifted_copies(points):
    """The longitude shifts needed to show a shape on the map: shapes that
    reach past the date line are drawn a second time on the other side."""
    shifts = [0.0]
    if max(lon for lon, _ in points) > 180.0:
        shifts.append(-360.0)
    if min(lon for lon, _ in points) < -180.0:
        shifts.append(360.0)
    return shifts


def draw_worldmap(path):
    s = MAP_SCALE
    size = (MAP_WIDTH * s, MAP_HEIGHT * s)
    fills = Image.new("RGB", size, WHITE)
    lines = Image.new("L", size, 0)
    fill_draw = ImageDraw.Draw(fills)
    line_draw = ImageDraw.Draw(lines)

    shapes = []   # (outline in pixels, fill colour)
    for _name, colour, outlines in CONTINENTS:
        for points in outlines:
            for shift in shifted_copies(points):
                shapes.append((map_outline(points, s, shift), colour))
    for shift in shifted_copies(CASPIAN_SEA):
        shapes.append((map_outline(CASPIAN_SEA, s, shift), WHITE))

    # Fills and borders are drawn on separate layers, so that a border
    # shared by two continents comes out as one clean black line.
    for outline, colour in shapes:
        fill_draw.polygon(outline, fill=colour)
        line_draw.line(outline + outline[:1], fill=255, width=s,
                       joint="curve")

    # Reduce both layers to the final size, then lay the borders over the
    # fills.  Border coverage is boosted so that the lines stay black
    # instead of fading to grey.
    fills = fills.resize((MAP_WIDTH, MAP_HEIGHT), Image.BOX)
    lines = lines.resize((MAP_WIDTH, MAP_HEIGHT), Image.BOX)
    lines = lines.point(lambda v: min(255, int(v * BORDER_BOOST)))
    black = Image.new("RGB", (MAP_WIDTH, MAP_HEIGHT), BLACK)
    save_unfiltered(Image.composite(black, fills, lines), path)


def save_unfiltered(image, path):
    """Save an RGB image as a PNG whose rows are stored as they are.

    Rows filtered against their neighbours, as Pillow does, make a larger
    file for this map, and one the program takes longer to read at every
    start: the reader undoes the filter pixel by pixel.
    """
    width, height = image.size
    row = width * 3
    pixels = image.tobytes()
    rows = b"".join(b"\0" + pixels[y * row:(y + 1) * row] for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# The globe icon
# ---------------------------------------------------------------------------

GLOBE_CENTRE_LON, GLOBE_CENTRE_LAT = -82.0, 15.0
GLOBE_SUPERSAMPLE = 16

# Light comes from the upper left, slightly towards the viewer.
LIGHT = (-0.55, 0.55, 0.63)

# Shades from dark to light, and the amounts of light at which the next
# shade takes over: a thin shadow at the lower right, a broad middle and a
# small highlight at the upper left.
SHADE_STEPS = (0.2, 0.6, 0.9)
SEA_SHADES = [(20, 60, 160), (35, 95, 205), (60, 130, 235), (110, 170, 245)]
LAND_SHADES = [(15, 115, 25), (35, 155, 40), (70, 190, 55), (125, 210, 90)]

# Land shown on the globe: the Americas, plus the edge of Africa on the rim.
# The small Arctic islands and Europe are left out: at icon size they only
# add specks.  Baffin Island is the first of the North American islands;
# the ones from Newfoundland on are kept.
GLOBE_LAND = [NORTH_AMERICA_MAINLAND, GREENLAND, SOUTH_AMERICA] \
    + NORTH_AMERICA_ISLANDS[:1] + NORTH_AMERICA_ISLANDS[7:] \
    + [AFRICA_MAINLAND]


def orthographic(lon, lat):
    """Project onto a unit disc seen from above the globe centre.  Points on
    the far side are pushed out onto the rim."""
    lam = math.radians(lon - GLOBE_CENTRE_LON)
    phi = math.radians(lat)
    phi0 = math.radians(GLOBE_CENTRE_LAT)
    x = math.cos(phi) * math.sin(lam)
    y = (math.cos(phi0) * math.sin(phi)
         - math.sin(phi0) * math.cos(phi) * math.cos(lam))
    near = (math.sin(phi0) * math.sin(phi)
            + math.cos(phi0) * math.cos(phi) * math.cos(lam))
    if near < 0:
        r = math.hypot(x, y) or 1.0
        x, y = x / r, y / r
    return x, y


def densify(points, step=2.0):
    """Add points along long edges so they bend correctly on the globe."""
    out = []
    for (a, b), (c, d) in zip(points, points[1:] + points[:1]):
        n = max(1, int(max(abs(c - a), abs(d - b)) / step))
        for i in range(n):
            t = i / n
            out.append((a + (c - a) * t, b + (d - b) * t))
    return out


def land_coverage(size):
    """Fraction of each icon pixel covered by land, as an 'L' image."""
    ss = size * GLOBE_SUPERSAMPLE
    img = Image.new("L", (ss, ss), 0)
    draw = ImageDraw.Draw(img)
    radius = ss / 2
    for points in GLOBE_LAND:
        outline = []
        for lon, lat in densify(points):
            x, y = orthographic(lon, lat)
            outline.append((radius + x * radius, radius - y * radius))
        draw.polygon(outline, fill=255)
    return img.resize((size, size), Image.BOX)


# At 16 x 16 pixels a reduced drawing turns the continents into shapeless
# blobs, so the small icon's land is laid out pixel by pixel instead.
# "L" is land, "~" is sea, "#" is the black rim and "." is transparent.
GLOBE_16_PIXELS = [
    ".....######.....",
    "...##~~LLLL##...",
    "..#~~LLLLL~LL#..",
    ".#~LLLLLLLL~L~#.",
    ".#~LLLLLLLLL~~#.",
    "#~~~~LLLLLL~~~~#",
    "#~~~~~LLLL~~~~~#",
    "#~~~~~~LL~L~~~~#",
    "#~~~~~~~L~~~~~~#",
    "#~~~~~~~~LL~~~~#",
    "#~~~~~~~~LLLL~~#",
    ".#~~~~~~~LLLL~#.",
    ".#~~~~~~~LLL~~#.",
    "..#~~~~~~LL~~#..",
    "...##~~~~L~##...",
    ".....######.....",
]


def land_pixels(size, land_threshold):
    """Which icon pixels are land, as a set of (x, y).  Lone specks of land
    or sea, with no like neighbour at all, are removed."""
    coverage = land_coverage(size).load()
    land = {(x, y) for y in range(size) for x in range(size)
            if coverage[x, y] >= land_threshold * 255}
    cleaned = set()
    for y in range(size):
        for x in range(size):
            alike = sum(((x + dx, y + dy) in land) == ((x, y) in land)
                        for dx in (-1, 0, 1) for dy in (-1, 0, 1)) - 1
            if ((x, y) in land) == (alike >= 1):
                cleaned.add((x, y))
    return cleaned


def draw_globe(path, size, land_threshold=0.5, pixels_by_hand=None):
    palette = [(0, 0, 0), BLACK] + SEA_SHADES + LAND_SHADES
    TRANSPARENT, OUTLINE = 0, 1
    sea_index, land_index = 2, 2 + len(SEA_SHADES)

    if pixels_by_hand:
        land = {(x, y) for y, row in enumerate(pixels_by_hand)
                for x, char in enumerate(row) if char == "L"}
    else:
        land = land_pixels(size, land_threshold)
    centre = size / 2.0
    radius = size / 2.0 - 0.05

    def inside(px, py):
        if not (0 <= px < size and 0 <= py < size):
            return False
        dx, dy = px + 0.5 - centre, py + 0.5 - centre
        return dx * dx + dy * dy <= radius * radius

    lx, ly, lz = LIGHT
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / norm, ly / norm, lz / norm

    icon = Image.new("P", (size, size), TRANSPARENT)
    pixels = icon.load()
    for py in range(size):
        for px in range(size):
            if not inside(px, py):
                continue
            if not all(inside(px + dx, py + dy)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                pixels[px, py] = OUTLINE
                continue
            # Sphere normal at this pixel and how much light it receives.
            nx = (px + 0.5 - centre) / radius
            ny = (centre - py - 0.5) / radius
            nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
            light = max(0.0, nx * lx + ny * ly + nz * lz)
            shade = sum(light > step for step in SHADE_STEPS)
            if (px, py) in land:
                pixels[px, py] = land_index + shade
            else:
                pixels[px, py] = sea_index + shade

    flat = [c for rgb in palette for c in rgb]
    icon.putpalette(flat)
    icon.save(path, optimize=False, transparency=TRANSPARENT)


def main():
    draw_worldmap(os.path.join(HERE, "worldmap.png"))
    draw_globe(os.path.join(HERE, "globe-32.png"), 32, 0.45)
    draw_globe(os.path.join(HERE, "globe-16.png"), 16,
               pixels_by_hand=GLOBE_16_PIXELS)


if __name__ == "__main__":
    main()
