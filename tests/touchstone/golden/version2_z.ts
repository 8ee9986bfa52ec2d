! version 2: Z in ohm, per-port references
[Version] 2.0
# MHz Z RI R 50
[Number of Ports] 2
[Two-Port Data Order] 12_21
[Number of Frequencies] 2
[Reference] 50
  75
[Network Data]
1 60 10 20 5 21 4 80 -15
2 70 20 25 6 24 5 90 -25
[End]
after the end: nothing read here
