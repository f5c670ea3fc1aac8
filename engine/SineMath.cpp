#include "SineMath.h"
