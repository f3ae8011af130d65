// qel-client entry point.
#include "app/ClientMain.h"

int main(int argc, char** argv) { return Qel::App::RunClient(argc, argv); }
