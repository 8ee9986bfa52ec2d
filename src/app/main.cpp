#include "app/solenoid_app.h"
#include "coil/coil_math_instance.h"

// The application object comes first; the formulas' shared instance follows.
CSolenoidApp theApp;
CCoilMath theCoilMath;

int main(int argc, char* argv[]) { return theApp.Run(argc, argv); }
