#pragma once
// The changes the editor makes to the cells of one sprite: set a cell, clear a
// sprite, test it for emptiness, copy it onto another, and the twelve moves,
// flips, mirrors and rotations of the command buttons.
//
// They work on the cells in use (the first Sprite_Width columns and
// Sprite_Height rows), except Clear_Sprite, which covers all 64 x 64 cells of
// the store, and Check_Sprite_Pixels, which covers at least the top-left 16 x 16. They draw nothing and change neither
// Actual_Sprite nor Sprites_Saved. A sprite number outside 0..255 makes an operation do nothing (Check_Sprite_Pixels
// then gives false), and no operation reads or writes a cell outside Sprites and Temp_Sprite, whatever the settings
// hold.

#include "model/Variables.h"

// Sprites[N][X][Y] := Act_Color. Cells outside those in use are left alone.
void Paint_Cell(TEditor_State& State, std::int32_t N, std::int32_t X, std::int32_t Y);
// Sprites[N][X][Y] := clBackground.
void Erase_Cell(TEditor_State& State, std::int32_t N, std::int32_t X, std::int32_t Y);
// All 64 x 64 cells of sprite N := clBackground.
void Clear_Sprite(TEditor_State& State, std::int32_t N);
// True when a cell of sprite SpriteNum is not transparent, among the cells in
// use and the top-left 16 x 16.
bool Check_Sprite_Pixels(const TSprite_Set& State, std::int32_t SpriteNum);
// The square of Source copied onto Target; Target's other cells stay.
void Copy_Sprite(TSprite_Set& State, std::int32_t Source, std::int32_t Target);
// The square of sprite NumSprite copied into Temp_Sprite.
void Sprite_To_Temp(TEditor_State& State, std::int32_t NumSprite);

// The twelve transformations of sprite N: the sprite's square is copied into
// Temp_Sprite, then the cells the transformation names are written from that
// copy (or made transparent); every other cell keeps its value.
void Move_Up(TEditor_State& State, std::int32_t N);
void Move_Left(TEditor_State& State, std::int32_t N);
void Move_Right(TEditor_State& State, std::int32_t N);
void Move_Down(TEditor_State& State, std::int32_t N);
void Flip_Horizontal(TEditor_State& State, std::int32_t N);  // upside down
void Flip_Vertical(TEditor_State& State, std::int32_t N);    // left to right
void Mirror_Up_Down(TEditor_State& State, std::int32_t N);
void Mirror_Down_Up(TEditor_State& State, std::int32_t N);
void Mirror_Left_Right(TEditor_State& State, std::int32_t N);
void Mirror_Right_Left(TEditor_State& State, std::int32_t N);
void Rotate_Left(TEditor_State& State, std::int32_t N);
void Rotate_Right(TEditor_State& State, std::int32_t N);

// True when a sprite holds a cell that is not transparent within the present
// width and height but outside Width x Height: a change to that size cuts it.
bool Resize_Cuts_Cells(const TSprite_Set& State, std::int32_t Width, std::int32_t Height);
// The set takes the size Width x Height (each bounded to 1..64), every sprite
// keeping its top-left cells; every cell outside both the former and the new
// size becomes transparent, so the new rows and columns start transparent.
void Resize_Sprites(TSprite_Set& State, std::int32_t Width, std::int32_t Height);
