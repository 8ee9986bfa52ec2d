// The command line links no Qt and no chart.
#include <QImage>

#include "chart/chart_image.h"
