#include "NumberFormatter.h"
