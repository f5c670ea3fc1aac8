#include "SineTable.h"
