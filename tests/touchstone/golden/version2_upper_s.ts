[Version] 2.0
# MHz S MA
[Number of Ports] 3
[Number of Frequencies] 1
[Matrix Format] Upper
[Network Data]
10 0.1 0 0.8 -30 0.05 90
   0.2 10 0.7 -40
   0.3 20
[End]
