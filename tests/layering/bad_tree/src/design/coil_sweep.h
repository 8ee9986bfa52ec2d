#pragma once
// Below the command line and the page.
