#pragma once
// A chart: Qt is allowed here.
#include <QImage>
