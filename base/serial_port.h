#pragma once
// The serial port of the digitiser tablet: one port at a time, opened and
// set up, texts sent with backslash escapes, the tablet's lines of digits
// read, the port's own settings put back at the close.
//
// Status codes: 0 done; 77 port number outside 1..12; 222 baud not in the
// list; 223 data bits outside 4..8; 224 stop bits neither 1 nor 2; 225 the
// line settings cannot be built or applied; 3000 no byte came within the
// tablet time-out (3000 + errno when the port could not be read); 4000 a
// line longer than expected; 5000 + n no line of the expected length (n the
// characters of the last); any other value is the errno of an open or a
// write (ETIMEDOUT when a write ran out of its time).
#include <string>

#include "platform/ports.h"

struct Serial_Port_State_Record {
  pl::Port port;          // closed at start
  int handshakeMode = 0;  // Set_Serial_Handshake; 100 and above send no init
  // The digitiser request: command number, characters per tablet line, text.
  int requestNumber = 0;
  int expectedLength = 0;
  std::string requestText;
  int queuedBytes = 0;  // the input-queue count of the last poll
  int tabletTimeoutMillis = 2000;
  int writeTimeoutMillis = 5000;  // what one whole write may take
};
extern Serial_Port_State_Record Serial_Port_State;

void Set_Serial_Handshake(int mode);
// Stores the request of the digitiser: command number, characters per tablet
// line and the request text (its first length characters).
void Set_Digitiser_Request(int number, int expectedLength, const char* text, int length);
// Port 1-8 COM1..COM8, 9-12 LPT1..LPT4 (no line settings). A port that is
// open is closed first; a refused setting closes the port again.
void Open_Serial_Port(int port, int baud, int parity, int stopBits, int dataBits, int& status);
// Decodes the escapes of a terminated text of at most 80 characters in
// place (the buffer holds at least 81): \\ \n \r "\ " \t \^ (30) and \NNN.
void Decode_Serial_Escapes(char* text);
// Decode and write a text; the length counts the NUL (the bridge's used
// length + 1). The init text is not sent while the handshake mode is 100
// or more.
void Send_Serial_Init(int& status, const char* text, int length);
void Send_Serial_Text(int& status, const char* text, int length);
// Reads one tablet line into the 40-character field.
void Read_Serial_Line(int& status, int& count, std::string& text);
// Writes the bytes, retrying up to 6001 times within the write time-out
// ([ports] WriteTimeout); at its end the status is the last attempt's
// errno.
void Write_Serial_Bytes(const char* bytes, int& status, int count);
void Close_Serial_Port();
// Asked before each read round and each write attempt: non-zero stops it.
int Serial_Read_Abort();
// What Serial_Read_Abort asks while it is set: the waiting input serves the
// windows and lets the user end the wait (null: nothing stops a read).
using Serial_Abort_Test = int (*)();
void Set_Serial_Read_Abort_Test(Serial_Abort_Test test);
int Serial_Write_Abort();
// Entries of the port's group that do nothing.
void Serial_Port_Idle(int value);
void Serial_Port_Idle_Flag(int value);
void Serial_Port_Idle_Three(int first, int second, int third);
