#include "definitional_checker.h"
