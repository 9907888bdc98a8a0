#pragma once

// The number rules live with the host, which converts by them too.
#include "host/Numbers.h"
