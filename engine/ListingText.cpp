#include "ListingText.h"
