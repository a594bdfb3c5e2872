-- Tuning data installed with the wizard as tavrinkt.db (built by make_tuning_db, encrypted
-- with the [database] password of tavrinkt.ini). The wizard only reads these tables.
-- tests/database/installed_data_test.cpp checks every row against the ranges the unit takes.

-- Frequencies offered on the customer-settings page, in kHz. The column has NUMERIC
-- affinity: the numbers are stored as integers and sort by value, and the text "Other"
-- (manual entry) stays text, which SQLite sorts after every number, so it comes last.
CREATE TABLE freq (frequency NUMERIC NOT NULL);
INSERT INTO freq (frequency) VALUES
  (24), (28), (33), (38), (50), (77), (83), (120), (150), (192), (200), (210), ('Other');

-- Receiver and filter values per frequency band (LF 20-39, LMF 40-69, UMF 70-139 and
-- HF 140-255 kHz). ct is the filter capacitance in nF; with Rdenom and Qval it puts the
-- nominal tune pot between 31 and 81 and the Q pot between 4 and 26 over each band, so
-- the sweep window 0.6x..1.4x stays well inside 5..250.
-- NoTest and HiCWSig are RF control bytes (normal running, strong test signal); RXPC is
-- the number of data lines that ends the gain search; GM multiplies the gain found.
CREATE TABLE RFCONT (
  FreqBand TEXT NOT NULL,
  Rdenom INTEGER, Qval REAL,
  NoTest INTEGER, LoCWSig INTEGER, HiCWSig INTEGER, PulEcSig INTEGER, GIGC INTEGER,
  ct REAL, RXPC INTEGER, GM REAL);
INSERT INTO RFCONT (FreqBand, Rdenom, Qval, NoTest, LoCWSig, HiCWSig, PulEcSig, GIGC, ct, RXPC, GM) VALUES
  ('LF',  1100,  8, 6, 10, 14, 12, 1, 10.0, 3, 1.5),
  ('LMF', 2000, 10, 6, 10, 14, 12, 1,  4.7, 3, 1.5),
  ('UMF', 3000, 12, 6, 10, 14, 12, 1,  2.2, 3, 1.5),
  ('HF',  5000, 15, 6, 10, 14, 12, 1,  1.0, 3, 1.5);

-- Register values per procedure number (customer settings) and 999 (self test).
-- E1IC, E2IC and TXIC are 16-bit integration constants; every other register value is
-- one byte. Deeper procedures integrate longer and run slower ramp and depth clocks; the
-- higher frequency bands run faster clocks. RXpCount and GainMulti are kept for reference.
CREATE TABLE jam (
  procedure INTEGER NOT NULL,
  E1IC INTEGER, E2IC INTEGER, TXIC INTEGER,
  C_CSW INTEGER, C_TVG INTEGER, C_RS INTEGER, C_RC INTEGER, C_DC INTEGER, C_BL INTEGER,
  J_PS INTEGER, J_PH1 INTEGER, J_PH2 INTEGER, J_E2PH1 INTEGER, J_E2PH2 INTEGER, J_RC INTEGER,
  S_E2G INTEGER, S_GG INTEGER, S_RG INTEGER, RXpCount INTEGER, GainMulti INTEGER);
INSERT INTO jam (procedure, E1IC, E2IC, TXIC, C_CSW, C_TVG, C_RS, C_RC, C_DC, C_BL,
                 J_PS, J_PH1, J_PH2, J_E2PH1, J_E2PH2, J_RC, S_E2G, S_GG, S_RG, RXpCount, GainMulti) VALUES
  -- 20-40 kHz, narrow beam: from 5 m, from 50 m
  (100, 2400, 2800,  512, 10, 40,  8,  60,  80, 24, 4, 32, 36, 40, 44, 48, 128, 100, 180, 3, 2),
  (101, 4800, 5600, 1024, 10, 80, 16, 120, 160, 40, 8, 32, 36, 40, 44, 48, 128, 100, 200, 3, 2),
  -- 41-140 kHz, narrow beam: from 2 m, from 5 m
  (105, 1200, 1400,  256, 10, 20,  5,  30,  40, 12, 2, 16, 18, 20, 22, 24, 128, 100, 170, 3, 2),
  (106, 2400, 2800,  512, 10, 40,  8,  60,  80, 20, 4, 16, 18, 20, 22, 24, 128, 100, 180, 3, 2),
  -- 141-255 kHz, narrow beam: from 0.4 m, 1 m, 2 m, 5 m
  (110,  300,  350,   64, 10,  5,  2,   8,  10,  4, 1,  8,  9, 10, 11, 12, 128, 100, 150, 3, 2),
  (111,  600,  700,  128, 10, 10,  3,  15,  20,  6, 1,  8,  9, 10, 11, 12, 128, 100, 155, 3, 2),
  (112,  900, 1050,  192, 10, 15,  4,  22,  30,  8, 2,  8,  9, 10, 11, 12, 128, 100, 160, 3, 2),
  (113, 1800, 2100,  384, 10, 30,  6,  45,  60, 12, 2,  8,  9, 10, 11, 12, 128, 100, 170, 3, 2),
  -- 20-40 kHz, wide beam: from 5 m, from 50 m
  (120, 2400, 2800,  512, 10, 40,  8,  60,  80, 24, 4, 32, 36, 40, 44, 48, 128,  90, 190, 3, 2),
  (121, 4800, 5600, 1024, 10, 80, 16, 120, 160, 40, 8, 32, 36, 40, 44, 48, 128,  90, 210, 3, 2),
  -- 41-140 kHz, wide beam: from 2 m, from 5 m
  (125, 1200, 1400,  256, 10, 20,  5,  30,  40, 12, 2, 16, 18, 20, 22, 24, 128,  90, 180, 3, 2),
  (126, 2400, 2800,  512, 10, 40,  8,  60,  80, 20, 4, 16, 18, 20, 22, 24, 128,  90, 190, 3, 2),
  -- 141-255 kHz, wide beam: from 2 m, from 5 m
  (130,  900, 1050,  192, 10, 15,  4,  22,  30,  8, 2,  8,  9, 10, 11, 12, 128,  90, 170, 3, 2),
  (131, 1800, 2100,  384, 10, 30,  6,  45,  60, 12, 2,  8,  9, 10, 11, 12, 128,  90, 180, 3, 2),
  -- self test of a new unit
  (999, 1200, 1400,  256, 10, 20,  5,  30,  40,  8, 2, 16, 18, 20, 22, 24, 128, 100, 170, 3, 2);
