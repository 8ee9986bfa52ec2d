#include "app/solenoid_app.h"

CSolenoidApp theApp;

int main(int argc, char* argv[]) { return theApp.Run(argc, argv); }
