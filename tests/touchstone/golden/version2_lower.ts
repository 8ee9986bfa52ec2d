[Version] 2.0
# GHz Y RI R 50
[Number of Ports] 3
[Number of Frequencies] 1
[Matrix Format] Lower
[Reference] 50 60 70
[Network Data]
1 0.02 0.001
  -0.01 0.002 0.03 0.0
  -0.005 0.0 -0.002 0.001 0.025 -0.003
[End]
