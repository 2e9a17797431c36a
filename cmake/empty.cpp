// The engine library is made of the engine folders' objects.
