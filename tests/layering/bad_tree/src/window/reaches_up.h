#include "app/solenoid_app.h"
