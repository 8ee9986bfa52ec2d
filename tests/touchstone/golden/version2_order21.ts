[version] 2.1
[Begin Information]
[Manufacturer] anything at all
[End Information]
# hz s db r 50
[number of ports] 2
[two-port data order] 21_12
[number of frequencies] 2
[Number of Noise Frequencies] 1
[network data]
1e6 -20 10 -1 -5 -1.5 -6 -25 20
2e6 -18 12 -2 -7 -2.5 -8 -24 22
[Noise Data]
1e6 1.5 0.3 45 0.4
[End]
