#pragma once

// Makes the pictures compiled into the program available under ":/".
void initSelvanoResources();
